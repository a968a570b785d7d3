/*
 * Builds a ring of dots by turning a start point about a centre, and writes their places and
 * angles as tab-separated lines for the clipboard. CreateDots fills dotParent, and MakeData reads
 * whatever lies below it. Dots that were moved in between are therefore copied where they now
 * stand.
 */
#include "client/devtools/editor_server_list.h"

#include "base/log.h"
#include "client/devtools/tool_output.h"
#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

const Registration<EditorServerList> registration;

constexpr std::string_view dotPrefix = "ServerDot_";

/// Rounded up, though not for the error that an angle picks up on its way through a rotation.
int WholeDegrees(float angle) {
    // 90.0004 becomes 90 rather than 91, while 90.5 becomes 91.
    return CeilToInt(angle - 1e-3f);
}

} // namespace

void EditorServerList::CreateDots() {
    if (dotParent->ChildCount() > 0) return Log::Error("节点已存在");
    // An interval of 6 gives 60 dots; 7 gives 51 and leaves a wider gap at the end. Zero or less
    // gives none instead of dividing by zero.
    const int serverCount = intervalAngle > 0 ? TruncateToInt(360 / intervalAngle) : 0;
    const Vector3 center = centerPos->Position();
    for (int i = 0; i < serverCount; ++i) {
        // The ring turns about the x axis, and the first dot, turned by 0, lies at startPos.
        const Quaternion turn = FromEuler({i * intervalAngle, 0, 0});
        SceneObject& dot = *SceneObject::Instantiate(*dotGo, dotParent);
        dot.SetName(fmt::format("{}{}", dotPrefix, i + 1));
        dot.GetNode().SetPosition(center + turn * (startPos->Position() - center));
        dot.GetNode().SetLocalRotation(turn);
    }
}

void EditorServerList::MakeData() {
    OfferToolOutput(ListNodesBelow(*dotParent, [](const Node& dot) -> std::string {
        // An empty text leaves this node out of the table.
        if (dot.Name() == "ServerFlag") return "";
        const Vector3 at = dot.Position();
        const Vector3 angles = dot.EulerAngles();
        return fmt::format("{}\t{:.3f}\t{:.3f}\t{:.3f}\t{}\t{}\t{}\r\n",
                           ReplaceAll(dot.Name(), dotPrefix, ""), at.x, at.y, at.z,
                           WholeDegrees(angles.x), WholeDegrees(angles.y), WholeDegrees(angles.z));
    }));
}

void EditorServerList::Declare(Fields& fields) {
    OverlayPanel::Declare(fields);
    fields("intervalAngle", intervalAngle);
    fields("dotGo", dotGo);
    fields("centerPos", centerPos);
    fields("startPos", startPos);
    fields("dotParent", dotParent);
}

void EditorServerList::OnOverlay(Overlay& overlay) {
    overlay.Window("Server ring", {0.02f, 0.6f, 0, 0}, [&] {
        if (overlay.Button("初始化创建节点")) CreateDots();
        if (overlay.Button("生成节点数据")) MakeData();
    });
}

} // namespace tarnwick
