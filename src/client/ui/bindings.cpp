#include "client/ui/bindings.h"

#include "binding/binder/binder.h"
#include "client/fx/particles/particle_entity.h"
#include "client/ui/helper/label_text.h"
#include "client/ui/helper/tips.h"
#include "client/ui/helper/ui_geometry.h"
#include "client/ui/helper/widget_helpers.h"
#include "client/ui/manager/lua_view.h"
#include "client/ui/manager/ui_manager.h"
#include "client/ui/widgets/follow_position.h"
#include "client/ui/widgets/property_label_manager.h"
#include "engine/render/camera.h"
#include "widgets/sprites/texture_widget.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

void BindManager(Binder& binder) {
    binder.Enum<UILayer>("UILayer", "The layers on which views lie, from the bottom; "
                                    "[views.md](views.md) says what each is for.");
    binder.Class<UIManager>("UIManager")
        .Doc("Shows, stacks, hides and destroys the views by name.")
        .Instance()
        .StaticProperty("UICamera", [] { return UIManager::Instance().UICamera(); })
        .StaticProperty("PerspectCameraObj",
                        [] { return UIManager::Instance().PerspectCameraObj(); })
        .StaticProperty<&UIManager::MiniMapCamera>("MiniMapCamera")
        .Method<&UIManager::Show>("Show")
        .Method<&UIManager::ShowLuaNew>("ShowLuaNew")
        .Method<&UIManager::Hide>("Hide")
        .Method<&UIManager::Back>("Back")
        .Method<&UIManager::SetSpecBack>("SetSpecBack")
        .Method<&UIManager::AddToTipsView>("AddToTipsView")
        .Method<&UIManager::IsShow>("IsShow")
        .Method<&UIManager::Destroy>("Destroy")
        .Method<&UIManager::DestroyAllHideView>("DestroyAllHideView")
        .Method<&UIManager::OnlyMainViewShow>("OnlyMainViewShow")
        .Method<&UIManager::CheckOnlyMainViewShow>("CheckOnlyMainViewShow")
        .Method<&UIManager::InitMask>("InitMask")
        .Method<&UIManager::ShowMask>("ShowMask")
        .Method<&UIManager::HideMask>("HideMask")
        .Method<&UIManager::LanguageChange>("LanguageChange")
        .Method<&UIManager::ShowResBar>("ShowResBar")
        .Method<&UIManager::HideResBar>("HideResBar")
        .Method<&UIManager::GetLayer>("GetLayer")
        .Method<&UIManager::GetSceneLayer>("GetSceneLayer")
        .Method<&UIManager::AddChild>("AddChild")
        .Method<&UIManager::RemoveChild>("RemoveChild")
        .Method<&UIManager::SetLayerActive>("SetLayerActive")
        .Method<&UIManager::SetLayerData>("SetLayerData")
        .Method<&UIManager::DisableLayers>("DisableLayers")
        .Method<&UIManager::ScreenMask>("ScreenMask")
        .Method<&UIManager::GetPerspectCameraPos>("GetPerspectCameraPos")
        .Method<&UIManager::GetPerspectCameraAngle>("GetPerspectCameraAngle");

    binder.Class<LuaView, IMessage>("LuaView")
        .Doc("The record of a view that a Lua module drives.")
        .Function<&LuaView::LoadLuaViewResource>("LoadLuaViewResource")
        .Property<&LuaView::Layer>("Layer")
        .Property<&LuaView::LuaName>("LuaName")
        .Field<&LuaView::isLanguageText>("isLanguageText")
        .Field<&LuaView::canShowLoadLevelUpUI>("canShowLoadLevelUpUI")
        .Method<&LuaView::GetViewHeight>("GetViewHeight")
        .Method<&LuaView::CreateBlurBackground>("CreateBlurBackground")
        .Method<&LuaView::DestoryBlurBackground>("DestoryBlurBackground");
}

/// What `UIHelper.New()` gives. It has no state.
struct UIHelperInstance {};

void BindHelper(Binder& binder) {
    binder.Class<UIHelperInstance>("UIHelper")
        .Doc("Helpers for screens: tips, dialogs, render queues and interface tweens.")
        .Constructor<>()
        .Function<&UIHelper::Tip>("Tip")
        .Function<&UIHelper::TipLan>("TipLan")
        .Function<&UIHelper::TipForLanguage>("TipForLanguage")
        .Function<&UIHelper::TipTop>("TipTop")
        .Function<&UIHelper::TipTopLan>("TipTopLan")
        .Function<&UIHelper::TipWithPos>("TipWithPos")
        .Function<&UIHelper::TipCallback>("TipCallback")
        .Function<&UIHelper::UnOpen>("UnOpen")
        .Function<&UIHelper::CostItemTip>("CostItemTip")
        .Function<&UIHelper::AgeUpTip>("AgeUpTip")
        .Function<&UIHelper::ShowRecharge>("ShowRecharge")
        .Function<&UIHelper::SetOrnitMsg>("SetOrnitMsg")
        .Function<&UIHelper::SetLabelAlignment>("SetLabelAlignment")
        .Function<&UIHelper::GetMapPosMsg>("GetMapPosMsg")
        .Function<&UIHelper::SetUITexture>("SetUITexture")
        .Function<&UIHelper::PlayUITween>("PlayUITween")
        .Function<&UIHelper::SetExpeditionParticlePos>("SetExpeditionParticlePos")
        .Function<&UIHelper::SetRenderQueue>("SetRenderQueue")
        .Function<&UIHelper::GetRenderQueue>("GetRenderQueue")
        .Function<&UIHelper::SetRenderQueueByUIWidget>("SetRenderQueueByUIWidget");

    binder.Static("GameUtils")
        .Doc("Helpers of the game: text and number formats, times, coordinates and logging.")
        .Function<&GameUtils::World2UIPosition>("World2UIPosition")
        .Function<&GameUtils::World2UIPositionForPos>("World2UIPositionForPos")
        .Function<&GameUtils::UI2WorldPosition>("UI2WorldPosition")
        .Function<&GameUtils::ScreenToQuilLocalPosition>("ScreenToQuilLocalPosition")
        .Function<&GameUtils::SetLabelAnchor>("SetLabelAnchor")
        .Function<&GameUtils::SetUIAnchor>("SetUIAnchor")
        .Function<&GameUtils::ResetUITextureMaterialShader>("ResetUITextureMaterialShader")
        .Function<&GameUtils::ResetUISpriteMaterialShader>("ResetUISpriteMaterialShader")
        .Function<&GameUtils::ResetUIModel>("ResetUIModel");
}

void BindSmallWidgets(Binder& binder) {
    binder.Class<FollowPosition, Component>("FollowPosition")
        .Doc("Keeps an interface object over a point or a node of the scene.")
        .Field<&FollowPosition::position>("position")
        .Field<&FollowPosition::target>("target")
        .Field<&FollowPosition::offset>("offset")
        .Method<&FollowPosition::SetPosition>("SetPosition");

    binder.Class<PropertyLabelManager>("PropertyLabelManager")
        .Doc("Keeps the labels that show how much the player has of a resource; adding one again "
             "brings it up to date.")
        .Instance()
        .Method<&PropertyLabelManager::Add>("AddLua")
        .Method<&PropertyLabelManager::Remove>("RemoveLua")
        .Method<&PropertyLabelManager::GetItemNum>("GetItemNum")
        .Method<&PropertyLabelManager::GetItemOwnNum>("GetItemOwnNum");
    binder.Static("LuaUtils").Function<&PropertyLabelManager::Add>("AddPropertyLabel");
}

} // namespace

void BindUI(Binder& binder) {
    BindManager(binder);
    BindHelper(binder);
    BindSmallWidgets(binder);
}

} // namespace tarnwick
