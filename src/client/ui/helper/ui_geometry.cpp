/*
 * Converts points between the scene and the interface, lines up widgets and prepares models for
 * display in the interface. Conversions pass through screen pixels, the space that both cameras
 * share: one camera projects the point and the other takes it back into its own world.
 */
#include "client/ui/helper/ui_geometry.h"

#include "client/core/geometry/materials.h"
#include "client/core/geometry/nodes.h"
#include "client/core/global.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "widgets/sprites/picture_widget.h"

namespace tarnwick::GameUtils {

namespace {

Vector3 InterfaceToScreen(Vector3 position) {
    return UIManager::Instance().UICamera()->WorldToScreenPoint(position);
}

int WidthOf(const Node& node) {
    return node.Owner().GetComponent<Widget>()->Width();
}

// Measures all nodes before it moves the first, so a missing one leaves the others where they
// were. Each node needs a widget on its own object.
void LineUp(std::initializer_list<Ref<Node>> nodes, int space, int middle) {
    // Starts one gap below zero, as n widgets have n - 1 gaps. Widths 40 and 60 with a space of 10
    // give 110, so around 0 the widgets start at -55 and -5.
    int total = -space;
    for (const Ref<Node>& node : nodes) {
        if (!node) return;
        total += WidthOf(*node) + space;
    }
    int x = middle - FloorToInt(total / 2.0);
    for (const Ref<Node>& node : nodes) {
        SetLocalPosX(*node, x);
        x += WidthOf(*node) + space;
    }
}

} // namespace

Vector3 World2UIPosition(Vector3 position) {
    const Vector3 screen = Global::Instance().MainCamera()->WorldToScreenPoint(position);
    return {Vector2(UIManager::Instance().UICamera()->ScreenToWorldPoint(screen)), 0};
}

Vector3 World2UIPositionForPos(int x, int y, int z) {
    return World2UIPosition(Vector3(x, y, z));
}

Vector3 UI2WorldPosition(Vector3 position) {
    return Global::Instance().MainCamera()->ScreenToWorldPoint(InterfaceToScreen(position));
}

// Takes a point of the interface, not of the screen. On a screen of 1920 by 1080, one that falls
// on pixel (960, 540) gives (0, 0).
Vector3 ScreenToQuilLocalPosition(Vector3 position) {
    return InterfaceToScreen(position) - Vector3(Screen::Width() / 2, Screen::Height() / 2, 0);
}

void SetLabelAnchor(const Ref<Node>& first, const Ref<Node>& second, int space, int rightOffset) {
    LineUp({first, second}, space, rightOffset);
}

void SetUIAnchor(const Ref<Node>& first, const Ref<Node>& second, const Ref<Node>& third, int space,
                 int rightOffset) {
    LineUp({first, second, third}, space, rightOffset);
}

void ResetUITextureMaterialShader(PictureWidget& texture) {
    ResetMaterialShader(texture.GetMaterial());
}

// The path is ignored; the shader is reset on the material that the sprite already has.
void ResetUISpriteMaterialShader(PictureWidget& sprite, std::string_view) {
    ResetMaterialShader(sprite.GetMaterial());
}

void ResetUIModel(SceneObject& model, const Ref<Node>& parent) {
    ResetShader(model);
    Node& node = model.GetNode();
    // Saved here and put back after `Reset`, so that the model keeps its own turn under the new
    // parent.
    const Quaternion rotation = node.LocalRotation();
    Reset(node, parent);
    node.SetLocalRotation(rotation);
    // Read only now, since the position to convert is the one that the node has under `parent`.
    const Vector3 position = node.Position();
    node.SetPosition(
        UIManager::Instance().GetPerspectCameraPos(position.x, position.y, position.z));

    // Inactive parts are included so that they are already on the interface's layer when shown
    // later. Each node is judged by its own name, and the root is never taken for an effect.
    for (const Ref<Node>& part : model.GetComponentsInTree<Node>(Inactive::Include)) {
        const bool isEffect = part.Get() != &node && part->Name().starts_with("Eft_");
        isEffect ? part->Owner().SetActive(false) : part->Owner().SetLayer(Layers::ui);
    }
}

} // namespace tarnwick::GameUtils
