#pragma once

#include <vector>

#include "base/maths.h"
#include "client/scene/camera/scene_controller.h"
#include "engine/overlay/overlay_panel.h"

namespace tarnwick {

/// A waypoint. Its object is named "Point_" and its id.
class PathNode final : public Component {
public:
    int Id() const;
    Vector3 Position() const;

    std::vector<Ref<PathNode>> list; ///< Those that it is linked to.

private:
    void OnCreate() override;
};

/// Links the waypoints below its object: click two with the left button to link them, and end with
/// the right one to part them. Its buttons copy the result as text.
class PathEdit final : public OverlayPanel {
public:
    /// Reads the links from `nodeData`.
    void InitNode();
    void SetNode(PathNode& p0, PathNode& p1, bool isRemove);

    /// A line for each waypoint: its id and its position.
    void GeneratePoint();

    /// The ids of `pointList`, as "[1,2,3]".
    void GeneratePath();

    /// The links, in the form of `nodeData`.
    void GenerateNode();

    static void Copy(const std::string& data);

    /// Given to the camera controller; the editor takes its clicks itself.
    void MouseEventHandler(SceneController::MouseEvent, bool, bool) {}

    void Declare(Fields& fields) override;

    std::vector<Ref<Node>> pointList;
    std::string nodeData; ///< "1,2,3;2,1": each waypoint's id, and then those it is linked to.

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnOverlay(Overlay& overlay) override;

    void Pick(bool isRemove);
    void ClearPaths();

    std::vector<Ref<PathNode>> nodeList;
    Ref<PathNode> selectNode;
};

} // namespace tarnwick
