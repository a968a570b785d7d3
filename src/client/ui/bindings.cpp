/*
 * Declares which parts of the interface code Lua may use, and under which names. `BindUI` passes
 * one `Binder` through three functions: one for the view manager and its views, one for the helper
 * functions and one for the small widgets. Bound members are named as template arguments, so
 * renaming or removing one in C++ stops the build until its entry follows. The script name beside
 * it is plain text that the compiler does not compare with the scripts, so changing it breaks the
 * scripts that use it.
 */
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

// Registers the layers, the view manager and the record of a script's view. Neither class gets a
// constructor entry here; the manager is offered through `Instance`. Script names and C++ names
// agree throughout this function, so a search for one finds the other.
void BindManager(Binder& binder) {
    binder.Enum<UILayer>("UILayer", "The layers on which views lie, from the bottom; "
                                    "[views.md](views.md) says what each is for.");
    // The two camera entries with lambdas ask for the manager at each read and capture nothing, so
    // no manager is held from the time of binding. Some entries depend on each other. A view asked
    // for with `ShowLuaNew` may still be waiting when `Hide` gives it up, so a script cannot count
    // on its appearing. `RemoveChild` does not undo `AddChild`: the node stays under its panel
    // until somebody moves or destroys it. `CheckOnlyMainViewShow` can send a message, so it
    // cannot simply stand in for `OnlyMainViewShow`.
    binder.Class<UIManager>("UIManager")
        .Doc("Shows, stacks, hides and destroys the views by name.")
        .Instance()
        .StaticProperty("UICamera", [] { return UIManager::Instance().UICamera(); })
        .StaticProperty(
            "PerspectCameraObj", [] { return UIManager::Instance().PerspectCameraObj(); },
            "the object of the camera for models in the interface, inactive until a script needs "
            "it")
        .StaticProperty<&UIManager::MiniMapCamera>("MiniMapCamera", "always nil")
        .Method<&UIManager::Show>("Show", "a native view by name, with its show data; nothing for "
                                          "a name without a class or a template")
        .Method<&UIManager::ShowLuaNew>(
            "ShowLuaNew",
            "a script's view, once its bundles are loaded; input is masked meanwhile, and further "
            "calls for it are ignored. `Back` shows it again in the same way with the same data, "
            "an empty table too, and at once, unmasked, when it was given none")
        .Method<&UIManager::Hide>("Hide", "also gives up a view that is waiting for its bundles")
        .Method<&UIManager::Back>("Back", "closes the latest pop-up, or else returns to the screen "
                                          "before, looking past tip views")
        .Method<&UIManager::SetSpecBack>("SetSpecBack", "makes that view the screen to return to")
        .Method<&UIManager::AddToTipsView>(
            "AddToTipsView",
            "a view that `Back` looks past, and that `CheckOnlyMainViewShow` ignores")
        .Method<&UIManager::IsShow>("IsShow")
        .Method<&UIManager::Destroy>("Destroy")
        .Method<&UIManager::DestroyAllHideView>(
            "DestroyAllHideView",
            "the hidden native views, and all those of the scripts, shown or not")
        .Method<&UIManager::OnlyMainViewShow>(
            "OnlyMainViewShow", "whether nothing is shown but the main view and its bars")
        .Method<&UIManager::CheckOnlyMainViewShow>(
            "CheckOnlyMainViewShow",
            "whether the main view is shown, and no script's view that minds the level-up pop-up; "
            "with true it then sends bus message 2028")
        .Method<&UIManager::InitMask>("InitMask", "shows the script's view \"NetMask\"")
        .Method<&UIManager::ShowMask>(
            "ShowMask",
            "bus message 1201 asks the scripts to mask input, with that delay in seconds")
        .Method<&UIManager::HideMask>("HideMask",
                                      "bus message 1201 asks the scripts to unmask input")
        .Method<&UIManager::LanguageChange>(
            "LanguageChange", "every view writes its texts again when it is next shown")
        .Method<&UIManager::ShowResBar>(
            "ShowResBar", "does nothing: the scripts place the resource bar themselves")
        .Method<&UIManager::HideResBar>(
            "HideResBar", "does nothing: the scripts place the resource bar themselves")
        .Method<&UIManager::GetLayer>("GetLayer", "the layer's panel, or the root when it has none")
        .Method<&UIManager::GetSceneLayer>("GetSceneLayer")
        .Method<&UIManager::AddChild>(
            "AddChild",
            "puts the node at the origin of the layer's panel, unless it has been added before")
        .Method<&UIManager::RemoveChild>("RemoveChild",
                                         "forgets the node, and leaves it where it is")
        .Method<&UIManager::SetLayerActive>("SetLayerActive")
        .Method<&UIManager::SetLayerData>("SetLayerData", "the layer's engine layer and rotation")
        .Method<&UIManager::DisableLayers>("DisableLayers",
                                           "switches every layer but `Guide` off, or on again")
        .Method<&UIManager::ScreenMask>(
            "ScreenMask", "a mask that takes all input below the top of the `Tip` layer")
        .Method<&UIManager::GetPerspectCameraPos>(
            "GetPerspectCameraPos",
            "the point that the camera for models sees where the interface camera sees this one")
        .Method<&UIManager::GetPerspectCameraAngle>(
            "GetPerspectCameraAngle",
            "how far the camera for models looks aside to see the point, in degrees");

    // `LoadLuaViewResource` is bound as a `Function`, which needs no record, so a script can load
    // the bundles before the view is first shown. The flags are bound as data members, with no
    // accessor between. `isLanguageText` concerns the next show, so setting it leaves the texts on
    // the screen as they are until then. `CreateBlurBackground` needs a frame to pass, so the
    // picture is not yet on the widget when the call returns.
    binder.Class<LuaView, IMessage>("LuaView")
        .Doc("The record of a view that a Lua module drives.")
        .Function<&LuaView::LoadLuaViewResource>("LoadLuaViewResource",
                                                 "loads the bundles of the view of that module, so "
                                                 "that it need not wait when it is shown")
        .Property<&LuaView::Layer>("Layer")
        .Property<&LuaView::LuaName>("LuaName", "the name of its module, its template and its view")
        .Field<&LuaView::isLanguageText>("isLanguageText",
                                         "whether the next show runs `LanguageText`")
        .Field<&LuaView::canShowLoadLevelUpUI>("canShowLoadLevelUpUI",
                                               "whether the level-up pop-up may show over it")
        .Method<&LuaView::GetViewHeight>(
            "GetViewHeight", "the screen's height less the resource bar where that shows")
        .Method<&LuaView::CreateBlurBackground>("CreateBlurBackground",
                                                "steps aside for one frame, and then shows a "
                                                "blurred picture of that frame on the widget")
        .Method<&LuaView::DestoryBlurBackground>("DestoryBlurBackground",
                                                 "drops the blurred picture");
}

/// What `UIHelper.New()` gives. It has no state.
struct UIHelperInstance {};

// The bound type is the empty struct above, while the entries point into `UIHelper`. An object
// from `New` therefore carries no data, and two such objects behave alike. State that a helper
// needs has to live elsewhere.
void BindHelper(Binder& binder) {
    // A new tip takes the place of the one there, and `TipCallback` calls back only if its tip
    // plays to the end, so work that must happen should not hang on that call. The render queue
    // entries differ in reach: `SetRenderQueue` looks at the object itself,
    // `SetRenderQueueByUIWidget` also below it. The result of `GetRenderQueue` is to be tested for
    // -1 before anything is added to it.
    binder.Class<UIHelperInstance>("UIHelper")
        .Doc("Helpers for screens: tips, dialogs, render queues and interface tweens.")
        .Constructor<>()
        .Function<&UIHelper::Tip>("Tip",
                                  "a line that floats in the middle of the screen for a moment, in "
                                  "place of the one there; the flag changes nothing")
        .Function<&UIHelper::TipLan>("TipLan", "as `Tip`, with the text of that id")
        .Function<&UIHelper::TipForLanguage>("TipForLanguage", "as `Tip`, with the text of that id")
        .Function<&UIHelper::TipTop>("TipTop", "as `Tip`, in the screen's upper part")
        .Function<&UIHelper::TipTopLan>("TipTopLan", "as `TipTop`, with the text of that id")
        .Function<&UIHelper::TipWithPos>("TipWithPos", "as `Tip`, at that height")
        .Function<&UIHelper::TipCallback>(
            "TipCallback", "as `TipTop`, at that height, and a call if it plays to its end")
        .Function<&UIHelper::UnOpen>("UnOpen", "tells that a feature is not open yet")
        .Function<&UIHelper::CostItemTip>(
            "CostItemTip", "the title, the text, the cost, a call with whether the player pays, "
                           "and the item; bus message 9000 has the scripts ask")
        .Function<&UIHelper::AgeUpTip>("AgeUpTip", "as `TipCallback`, in the view \"AgeUpTipView\"")
        .Function<&UIHelper::ShowRecharge>("ShowRecharge", "does nothing")
        .Function<&UIHelper::SetOrnitMsg>("SetOrnitMsg",
                                          "the message, the label, how many characters are taken "
                                          "to fit, and the width: as much as fits, then \"...\"")
        .Function<&UIHelper::SetLabelAlignment>("SetLabelAlignment", "centred, or else left")
        .Function<&UIHelper::GetMapPosMsg>(
            "GetMapPosMsg",
            "each map coordinate such as \"12,34\" made into a link to \"MapPos:12,34\"")
        .Function<&UIHelper::SetUITexture>(
            "SetUITexture", "a texture of a loaded and open bundle, by bundle and name")
        .Function<&UIHelper::PlayUITween>(
            "PlayUITween", "plays the node's tween group forward or back, if it has one")
        .Function<&UIHelper::SetExpeditionParticlePos>(
            "SetExpeditionParticlePos",
            "keeps the route's effect between those two heights of the world")
        .Function<&UIHelper::SetRenderQueue>(
            "SetRenderQueue", "through the `RenderQueue` components of the object itself")
        .Function<&UIHelper::GetRenderQueue>(
            "GetRenderQueue",
            "of the first widget on or below the object; -1 until one has been drawn")
        .Function<&UIHelper::SetRenderQueueByUIWidget>(
            "SetRenderQueueByUIWidget",
            "ties each `RenderQueueByUIWidget` on and below the first object to the widget of the "
            "second, that many queues apart");

    // `Static` takes no C++ type and has no constructor entry, unlike the class above. The
    // conversions to the interface give z 0 and so drop the depth; `UI2WorldPosition` takes its
    // distance from the interface point, and so need not lead back to the scene point one began
    // with. `SetLabelAnchor` works on the total width: widgets 40 and 60 wide, 10 apart and
    // centred on 0, span 110, so their left edges lie at -55 and -5.
    binder.Static("GameUtils")
        .Doc("Helpers of the game: text and number formats, times, coordinates and logging.")
        .Function<&GameUtils::World2UIPosition>(
            "World2UIPosition", "the point of the interface over that point of the scene, with z 0")
        .Function<&GameUtils::World2UIPositionForPos>(
            "World2UIPositionForPos",
            "the point of the interface over that point of the scene, with z 0")
        .Function<&GameUtils::UI2WorldPosition>("UI2WorldPosition",
                                                "the point of the scene under that point of the "
                                                "interface, as far from its camera as that one is")
        .Function<&GameUtils::ScreenToQuilLocalPosition>(
            "ScreenToQuilLocalPosition",
            "a point of the interface in pixels from the middle of the screen")
        .Function<&GameUtils::SetLabelAnchor>(
            "SetLabelAnchor", "puts the two widgets side by side, that far apart, centred on the x "
                              "given; their pivots are taken to be on their left")
        .Function<&GameUtils::SetUIAnchor>(
            "SetUIAnchor", "puts the three widgets side by side, that far apart, centred on the x "
                           "given; their pivots are taken to be on their left")
        .Function<&GameUtils::ResetUITextureMaterialShader>(
            "ResetUITextureMaterialShader",
            "gives the widget's own material the newest shader of its shader's name")
        .Function<&GameUtils::ResetUISpriteMaterialShader>(
            "ResetUISpriteMaterialShader", "gives the widget's own material the newest shader of "
                                           "its shader's name; the text is ignored")
        .Function<&GameUtils::ResetUIModel>("ResetUIModel",
                                            "puts a model where the camera for models shows it "
                                            "over the parent, without its \"Eft_\" effects");
}

// Binds two unrelated classes: a component that sits on an object, and a manager with a single
// instance.
void BindSmallWidgets(Binder& binder) {
    // `target` goes before `position`, which counts only while there is no target, and `offset`
    // applies to the target. A script that needs the object in its new place at once calls
    // `SetPosition` after changing the fields.
    binder.Class<FollowPosition, Component>("FollowPosition")
        .Doc("Keeps an interface object over a point or a node of the scene.")
        .Field<&FollowPosition::position>("position", "where it stays without a target")
        .Field<&FollowPosition::target>("target", "the node of the scene that it stays over")
        .Field<&FollowPosition::offset>("offset", "from the target")
        .Method<&FollowPosition::SetPosition>("SetPosition",
                                              "moves it over its target or position now");

    // `Add` and `Remove` appear to scripts as "AddLua" and "RemoveLua", so a search of the scripts
    // needs those names. A label keeps the amount it was given when added; after the amount
    // changes, the label has to be added again.
    binder.Class<PropertyLabelManager>("PropertyLabelManager")
        .Doc("Keeps the labels that show how much the player has of a resource; adding one again "
             "brings it up to date.")
        .Instance()
        .Method<&PropertyLabelManager::Add>(
            "AddLua",
            "the resource and the label, which shows the amount of the moment it was added")
        .Method<&PropertyLabelManager::Remove>("RemoveLua")
        .Method<&PropertyLabelManager::GetItemNum>(
            "GetItemNum", "gold with all its digits, anything else in short form")
        .Method<&PropertyLabelManager::GetItemOwnNum>("GetItemOwnNum");
    // This second name leads to the same C++ method as "AddLua", so a change to its parameters
    // reaches the scripts through both names.
    binder.Static("LuaUtils")
        .Function<&PropertyLabelManager::Add>("AddPropertyLabel",
                                              "as `PropertyLabelManager.AddLua`");
}

} // namespace

// The three functions above are local to this file, which makes this the way in for other code. A
// further group of bindings takes effect only once it is called from here.
void BindUI(Binder& binder) {
    BindManager(binder);
    BindHelper(binder);
    BindSmallWidgets(binder);
}

} // namespace tarnwick
