/*
 * Edits a graph of waypoints in a running scene, with the links kept in each PathNode's list and
 * the nodes to be written out in nodeList. OnCreate reads nodeData into them, mouse releases go
 * through Pick and SetNode to change them, and OnUpdate draws each link as a line. The buttons
 * turn the nodes below this object, pointList or the graph into text for the clipboard. An id
 * lives only in its object's name, so renaming an object changes what is written.
 */
#include "client/devtools/path_edit.h"

#include "client/core/geometry/view_points.h"
#include "client/core/text/number_text.h"
#include "client/devtools/tool_output.h"
#include "client/scene/camera/scene_controller.h"
#include "engine/input/input.h"
#include "engine/object/fields.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "fmt/format.h"

namespace tarnwick {

namespace {

const Registration<PathNode> nodeRegistration;
const Registration<PathEdit> editRegistration;

constexpr std::string_view pointPrefix = "Point_";
constexpr float pickRange = 1000;
constexpr Color linkColor{1, 0, 0};

std::string IdOf(const Object& point) {
    // "Point_12" gives "12".
    return ReplaceAll(point.Name(), pointPrefix, "");
}

LayerMask MaskOfLayer(std::string_view name) {
    return LayerMask::Only(Layers::FromName(name));
}

void AddOnce(std::vector<Ref<PathNode>>& list, const Ref<PathNode>& node) {
    if (std::ranges::count(list, node) == 0) list.push_back(node);
}

} // namespace

int PathNode::Id() const {
    return static_cast<int>(GameUtils::GetLong(IdOf(*this)));
}

Vector3 PathNode::Position() const {
    return GetNode().Position();
}

void PathNode::OnCreate() {
    // Gives the waypoint something for the click in Pick to hit.
    Owner().GetOrAddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.01f});
}

void PathEdit::InitNode() {
    // Finds the waypoint's object by name and makes it a PathNode if it is not one yet. Each id in
    // `nodeData` needs such an object below this one.
    const auto nodeOf = [this](std::string_view id) {
        return Owner()
            .FindChild(fmt::format("{}{}", pointPrefix, id))
            ->GetOrAddComponent<PathNode>();
    };
    // "1,2,3;2,1" links 1 to 2 and 3, and 2 to 1. Waypoint 3 becomes a PathNode but does not join
    // nodeList, as no entry starts with it. Links are taken as written, with no way back added.
    for (std::string_view entry : Split(nodeData, ';')) {
        if (entry.empty()) continue;
        const std::vector<std::string_view> ids = Split(entry, ',');
        const Ref<PathNode> node = nodeOf(ids.front());
        AddOnce(nodeList, node);
        for (std::string_view id : std::span(ids).subspan(1)) AddOnce(node->list, nodeOf(id));
    }
}

void PathEdit::SetNode(PathNode& p0, PathNode& p1, bool isRemove) {
    // Both directions are handled, so a link made or parted by clicking is the same from either
    // end. Parting leaves the nodes in nodeList, so one without links is still written, as a bare
    // id.
    for (const auto& [from, to] : {std::pair{&p0, &p1}, {&p1, &p0}}) {
        if (isRemove) {
            std::erase(from->list, Ref<PathNode>(*to));
        } else {
            AddOnce(from->list, *to);
            AddOnce(nodeList, *from);
        }
    }
}

void PathEdit::GeneratePoint() {
    OfferToolOutput(ListNodesBelow(GetNode(), [](const Node& point) {
        const Vector3 at = point.Position();
        return fmt::format("{}\t{}\t{}\t{}\r\n", IdOf(point), at.x, at.y, at.z);
    }));
}

void PathEdit::GeneratePath() {
    std::vector<std::string> ids;
    for (const Ref<Node>& point : pointList) {
        // Empty slots and inactive points are left out.
        if (point && point->Owner().IsActive()) ids.push_back(IdOf(*point));
    }
    // No ids give an empty text rather than "[]", so that OfferToolOutput reports it and spares
    // the clipboard.
    OfferToolOutput(ids.empty() ? "" : fmt::format("[{}]", fmt::join(ids, ",")));
}

void PathEdit::GenerateNode() {
    std::vector<std::string> entries;
    for (const Ref<PathNode>& node : nodeList) {
        // Node 1 linked to 2 and 3 gives "1,2,3", which InitNode can read back.
        std::string& entry = entries.emplace_back(std::to_string(node->Id()));
        for (const Ref<PathNode>& linked : node->list) entry += fmt::format(",{}", linked->Id());
    }
    OfferToolOutput(fmt::format("{}", fmt::join(entries, ";")));
}

void PathEdit::Copy(const std::string& data) {
    CopyToolOutput(data);
}

void PathEdit::Declare(Fields& fields) {
    OverlayPanel::Declare(fields);
    fields("pointList", pointList);
    fields("nodeData", nodeData);
}

void PathEdit::OnCreate() {
    InitNode();
    Camera& camera = *World::Instance().FindWithTag("MainCamera")->GetComponent<Camera>();
    const Ref<Node> ground = World::Instance().Find("Main")->GetNode().Find("TouchCollider");
    Owner().AddComponent<SceneController>()->SetCamera(
        camera, ground,
        [this](SceneController::MouseEvent type, bool isOnUI, bool isStopped) {
            MouseEventHandler(type, isOnUI, isStopped);
        },
        60, 130, MaskOfLayer("Touch"), 500, {-40, 48, 95, -78});
}

void PathEdit::OnUpdate() {
    const Input& input = Input::Instance();
    // When both buttons are released in the same frame, the left one wins and the pick links.
    if (input.WasButtonReleased(0) || input.WasButtonReleased(1)) Pick(!input.WasButtonReleased(0));
    for (const Ref<PathNode>& node : nodeList) {
        for (const Ref<PathNode>& linked : node->list) {
            DebugLines::Instance().Add(node->Position(), linked->Position(), linkColor, 0);
        }
    }
}

void PathEdit::OnOverlay(Overlay& overlay) {
    overlay.Window("Waypoints", {0.02f, 0.95f, 0, 0}, [&] {
        if (overlay.Button("生成路点")) GeneratePoint();
        if (overlay.Button("生成路径")) GeneratePath();
        if (overlay.Button("生成寻路节点")) GenerateNode();
        if (overlay.Button("清理路径")) ClearPaths();
    });
}

void PathEdit::Pick(bool isRemove) {
    // Only the "Shadow" layer is asked for, so a waypoint's object has to be on it to be picked.
    const auto hit = GameUtils::GetClickInfo(*Camera::Main(), Input::Instance().MousePosition(),
                                             pickRange, MaskOfLayer("Shadow"));
    const Ref<PathNode> picked = hit ? hit->collider->Owner().GetComponent<PathNode>() : nullptr;
    // A miss, or another click on the selected waypoint, keeps the selection.
    if (!picked || picked == selectNode) return;
    if (selectNode) SetNode(*selectNode, *picked, isRemove);
    // The first pick is remembered and the second uses it up, so linking 1 to 2 and then 2 to 3
    // takes four clicks. The button of the second decides between linking and parting.
    selectNode = selectNode ? nullptr : picked;
}

void PathEdit::ClearPaths() {
    pointList.clear();
    for (const Ref<PathNode>& node : std::exchange(nodeList, {})) node->list.clear();
    // Copies directly, since OfferToolOutput would refuse the empty text and leave the old data on
    // the clipboard.
    Copy("");
}

} // namespace tarnwick
