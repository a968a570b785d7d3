#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/maths.h"
#include "client/ui/manager/ui_layer.h"
#include "engine/object/ref.h"

namespace tarnwick {

class Camera;
class CreateBlurBackground;
class Node;
class SceneObject;
class WidgetRoot;

/// What views stand on: the boot scene's "UI Root" fitted to the screen, its two cameras and a
/// panel for each layer. It is the view manager's lower half, and is reached through it.
class UIStage {
public:
    const Ref<Camera>& UICamera() const { return uiCamera; }

    /// For models in the interface. Its object is inactive until a script needs it.
    const Ref<Camera>& PerspectCamera() const { return perspectCamera; }
    Ref<SceneObject> PerspectCameraObj() const;

    /// The client has none; scripts ask all the same.
    static Ref<Camera> MiniMapCamera() { return nullptr; }

    CreateBlurBackground& BlurCapture() const;

    /// The layer's panel, or the root when it has none.
    Node& GetLayer(UILayer layer) const;
    Node& GetSceneLayer() const { return GetLayer(UILayer::Scene); }

    /// Puts a node at the origin of a layer's panel, unless it has been added before.
    void AddChild(Node& view, UILayer layer);

    /// Forgets it, and leaves it where it is.
    void RemoveChild(Node& view);

    void SetLayerActive(UILayer layer, bool isVisable);
    void SetLayerData(UILayer layer, int engineLayer, Quaternion rotation);

    /// Switches every layer but `Guide`.
    void DisableLayers(bool isDisable);

    /// A mask that takes all input below the top of the `Tip` layer.
    void ScreenMask(bool show);

    /// The point that the perspective camera sees where the interface camera sees this one.
    Vector3 GetPerspectCameraPos(float x, float y, float z) const;

    /// How far that camera looks aside to see the point, in degrees.
    float GetPerspectCameraAngle(float x, float y, float z) const;

    /// A length or a point of the screen, from pixels to the units that widgets are measured in.
    Vector2 ToInterfaceUnits(Vector2 pixels) const;

    /// A copy of a template from a loaded bundle, or else from the built-in "Prefabs/UI/". Empty
    /// when neither has it.
    Ref<SceneObject> InstantiatePrefab(std::string_view package, const std::string& prefabID,
                                       UILayer layer) const;

    static float CalcScale(float scale) { return 1.5f * scale + std::sqrt(scale); }

protected:
    /// Writes the design size into `Global`. Throws when the scene has no proper root.
    UIStage();
    ~UIStage();

    /// Shows or hides the bars of a notched screen, as suits that view.
    void ScreenFixed(UILayer layer, std::string_view viewName);

private:
    void FitScreen();
    void MakeLayerPanel(UILayer layer, int depth, float z, int firstQueue);
    void FitNotchBars();

    Ref<WidgetRoot> uiRoot;
    Ref<Camera> uiCamera;
    Ref<Camera> perspectCamera;
    Ref<CreateBlurBackground> createBlurBackground;
    std::map<UILayer, Ref<Node>> layerPanelDic;
    std::vector<Ref<Node>> sceneDic;
    Ref<SceneObject> screenFixed;
    Ref<SceneObject> screenMask;
};

} // namespace tarnwick
