/*
 * Finds the root and cameras that the boot scene must supply, fits the design size to the screen's
 * shape and builds a panel for each layer but `None`. Afterwards it places copies of templates on
 * those panels. The input mask and the notch bars are made when first needed and then kept,
 * switched on and off.
 */
#include "client/ui/manager/ui_stage.h"

#include "base/error.h"
#include "client/core/global.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/ui/widgets/create_blur_background.h"
#include "engine/assets/asset_library.h"
#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "widgets/core/panel.h"
#include "widgets/core/widget_root.h"
#include "widgets/layout/screen_anchor.h"

namespace tarnwick {

namespace {

constexpr float padAspect = 1.7f; ///< A screen that is less wide than this is a tablet's.
constexpr int padDesignWidth = 1920;
constexpr float perspectFieldOfView = 68;

constexpr int mapPanelDepth = 5;
constexpr int topBarHeight = 113;
constexpr int bottomBarHeight = 37;
constexpr int topBarReach = 20; ///< How far its collider reaches above its origin.

// Throws when the root, the object or the component is missing, so the constructor never goes on
// with an empty reference.
template <class T>
T& FindInRoot(std::string_view path) {
    const Ref<SceneObject> root = World::Instance().Find("UI Root");
    const Ref<T> found = root ? root->FindComponent<T>(path) : nullptr;
    if (!found)
        throw Error("the boot scene has no {} at \"UI Root/{}\"", TypeName(typeid(T)), path);
    return *found;
}

/// Gives the bar's widget, if it has one.
Ref<Widget> FitBar(SceneObject& bars, std::string_view name, float height) {
    if (const auto anchor = bars.FindComponent<ScreenAnchor>(name)) anchor->pixelOffset.y = 0;
    const Ref<Widget> bar = bars.FindComponent<Widget>(name);
    if (bar) bar->SetHeight(CeilToInt(height));
    return bar;
}

} // namespace

// The blur component is looked up through `uiCamera`, so that member must stay declared before it
// in the class.
UIStage::UIStage()
    : uiRoot(FindInRoot<WidgetRoot>("")),
      uiCamera(FindInRoot<Camera>("Camera")),
      perspectCamera(FindInRoot<Camera>("PerspectCamera")),
      createBlurBackground(uiCamera->Owner().GetComponent<CreateBlurBackground>()) {
    if (!createBlurBackground) {
        createBlurBackground = uiCamera->Owner().AddComponent<CreateBlurBackground>();
        createBlurBackground->SetEnabled(false);
    }
    perspectCamera->Owner().SetActive(false);
    uiRoot->Owner().KeepAcrossScenes();
    FitScreen();

    // Depth 5 falls between the 1 of `Scene` and the 51 of `Default`.
    MakeLayerPanel(UILayer::MapUI, mapPanelDepth, 0, 2005 + mapPanelDepth);
    // Counts on the enum's order, with `NetMask` as the last of the stacked layers. `Default` is
    // 3, which gives depth 51, z -2400 and first queue 3551. Moving an enumerator moves its panel.
    for (int i = 0; i <= static_cast<int>(UILayer::NetMask); ++i) {
        const int depth = 50 * i - 99;
        MakeLayerPanel(static_cast<UILayer>(i), depth, -800 * i, 2000 + 500 * i + depth);
    }
    SetLayerActive(UILayer::CastleLayoutDefault, false);
}

UIStage::~UIStage() = default;

void UIStage::FitScreen() {
    Global& global = Global::Instance();
    const Vector2 screen = Screen::Size();
    // A screen of 2048 by 1536 has the ratio 1.33 and counts as a tablet: the width is set to 1920
    // and the height becomes 1440. At 1920 by 1080 the ratio is 1.78, so the design height is kept
    // and the width follows.
    global.isPadScreen = screen.x / screen.y < padAspect;
    if (global.isPadScreen) {
        global.designWidth = padDesignWidth;
        global.designHeight = padDesignWidth * Screen::Height() / Screen::Width();
        uiRoot->FitWidth(global.designWidth);
    } else {
        global.designWidth = global.designHeight * Screen::Width() / Screen::Height();
        uiRoot->FitHeight(global.designHeight);
    }
    uiCamera->orthographicSize = 1;

    const float stretch = screen.y / screen.x * global.designWidth / global.designHeight;
    // `CalcScale(1)` is 2.5, so a stretch of 1 leaves the angle at 68 and a greater one widens it.
    perspectCamera->fieldOfView = perspectFieldOfView * CalcScale(stretch) / CalcScale(1);
}

void UIStage::MakeLayerPanel(UILayer layer, int depth, float z, int firstQueue) {
    SceneObject& object = SceneObject::Create(std::string(EnumName(layer)), uiRoot->GetNode());
    object.SetLayer(Layers::ui);
    object.GetNode().SetLocalPosition({0, 0, z});
    const Ref<Panel> panel = object.AddComponent<Panel>();
    panel->SetDepth(depth);
    panel->startingRenderQueue = firstQueue;
    layerPanelDic[layer] = object.GetNode();
}

Ref<SceneObject> UIStage::PerspectCameraObj() const {
    return perspectCamera->Owner();
}

CreateBlurBackground& UIStage::BlurCapture() const {
    return *createBlurBackground;
}

Node& UIStage::GetLayer(UILayer layer) const {
    return layerPanelDic.contains(layer) ? *layerPanelDic.at(layer) : uiRoot->GetNode();
}

void UIStage::AddChild(Node& view, UILayer layer) {
    // Entries whose node is gone are dropped first, or they would pile up.
    std::erase_if(sceneDic, [](const Ref<Node>& node) { return !node; });
    // A layer without a panel is refused here, where `GetLayer` would fall back to the root. A
    // node added before is not moved to another layer until `RemoveChild` has forgotten it.
    if (!layerPanelDic.contains(layer) || std::ranges::count(sceneDic, Ref<Node>(view)) > 0) return;
    sceneDic.emplace_back(view);
    view.SetParent(GetLayer(layer));
    view.ResetLocal();
}

void UIStage::RemoveChild(Node& view) {
    std::erase(sceneDic, Ref<Node>(view));
}

void UIStage::SetLayerActive(UILayer layer, bool isVisable) {
    // Without this test, a layer that has no panel would switch the whole root.
    if (layerPanelDic.contains(layer)) GetLayer(layer).Owner().SetActive(isVisable);
}

void UIStage::SetLayerData(UILayer layer, int engineLayer, Quaternion rotation) {
    if (!layerPanelDic.contains(layer)) return;
    GetLayer(layer).Owner().SetLayer(engineLayer);
    GetLayer(layer).SetLocalRotation(rotation);
}

// Earlier states are not remembered: false switches on every panel but that of `Guide`, also one
// that `SetLayerActive` had switched off.
void UIStage::DisableLayers(bool isDisable) {
    for (const auto& [layer, panel] : layerPanelDic) {
        if (layer != UILayer::Guide) panel->Owner().SetActive(!isDisable);
    }
}

void UIStage::ScreenMask(bool show) {
    // Hiding a mask that was never shown makes nothing.
    if (!screenMask && show) screenMask = InstantiatePrefab("", "ScreenMask", UILayer::Tip);
    if (screenMask) screenMask->SetActive(show);
}

// Screen pixels are the common ground: the point is projected by one camera and cast back by the
// other.
Vector3 UIStage::GetPerspectCameraPos(float x, float y, float z) const {
    return perspectCamera->ScreenToWorldPoint(uiCamera->WorldToScreenPoint({x, y, z}));
}

float UIStage::GetPerspectCameraAngle(float x, float y, float z) const {
    // Measured against the world's forward axis, so the camera's own rotation does not enter. A
    // point straight ahead along that axis gives 0, one level beside the camera 90.
    return AngleBetween(perspectCamera->GetNode().Position() - Vector3(x, y, z), -Axis::forward);
}

Vector2 UIStage::ToInterfaceUnits(Vector2 pixels) const {
    return pixels * uiCamera->orthographicSize / uiRoot->PixelsPerUnit();
}

Ref<SceneObject> UIStage::InstantiatePrefab(std::string_view package, const std::string& prefabID,
                                            UILayer layer) const {
    Ref<SceneObject> original =
        ResourceManager::Instance().GetAsset<SceneObject>(package, prefabID);
    if (!original)
        original = AssetLibrary::Instance().LoadBuiltin<SceneObject>("Prefabs/UI/" + prefabID);
    const Ref<SceneObject> copy =
        original ? SceneObject::Instantiate(*original, GetLayer(layer)) : nullptr;
    if (!copy) return nullptr;
    // The copy bears the template's name, and the scale and position saved in the template are
    // overridden.
    copy->SetName(prefabID);
    copy->GetNode().SetLocalScale(Vector3(1));
    copy->GetNode().SetLocalPosition({});
    return copy;
}

void UIStage::ScreenFixed(UILayer layer, std::string_view viewName) {
    // The layer counts only in the call that makes the bars. If the template is missing, the next
    // call tries again.
    if (!screenFixed) {
        screenFixed = InstantiatePrefab("", "ScreenFixed", layer);
        if (!screenFixed) return;
        FitNotchBars();
    }
    screenFixed->SetActive(Global::IsShowFixedBarView(viewName));
}

void UIStage::FitNotchBars() {
    const float scale = uiCamera->orthographicSize;
    FitBar(*screenFixed, "ScreenFixedBottom", scale * bottomBarHeight);
    const Ref<Widget> top = FitBar(*screenFixed, "ScreenFixedTop", scale * topBarHeight);
    if (!top) return;
    top->SetKeepsCollider(false);
    if (const auto collider = top->Owner().GetComponent<BoxCollider>()) {
        collider->SetSize({top->Size(), 0});
        // Puts the collider's upper edge 20 above the origin whatever the bar's height: a height
        // of 100 gives a centre at -30, so it spans from 20 down to -80.
        collider->SetCenter(Axis::up * static_cast<float>(topBarReach - top->Height() / 2));
    }
}

} // namespace tarnwick
