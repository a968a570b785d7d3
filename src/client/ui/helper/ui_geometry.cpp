#include "client/ui/helper/ui_geometry.h"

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

void LineUp(std::initializer_list<Ref<Node>> nodes, int space, int middle) {
    int total = -space;
    for (const Ref<Node>& node : nodes) {
        if (!node) return;
        total += WidthOf(*node) + space;
    }
    int x = middle - FloorToInt(total / 2.0);
    for (const Ref<Node>& node : nodes) {
        node->SetLocalPosition({x, node->LocalPosition().y, node->LocalPosition().z});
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

} // namespace tarnwick::GameUtils
