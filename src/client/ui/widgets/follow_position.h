#pragma once

#include <functional>

#include "base/maths.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Keeps its object over a node of the scene, as the engine's main camera sees it. It needs neither
/// `Global` nor the view manager, so a cut scene can use it.
class UIFollowPosition final : public Component {
public:
    void SetPosition();
    void Declare(Fields& fields) override;

    Ref<Node> target;
    Vector3 offset;

private:
    void OnLateUpdate() override { SetPosition(); }
};

/// Keeps its object over a node of the scene or, without one, over `position`.
class FollowPosition final : public Component {
public:
    void SetPosition();
    void Declare(Fields& fields) override;

    Vector3 position;
    Ref<Node> target;
    Vector3 offset; ///< From the target.

private:
    void OnLateUpdate() override { SetPosition(); }
};

/// Runs a callback each frame, once everything else has moved.
class CopyFollow final : public Component {
public:
    using FollowDelegate = std::function<void()>;

    FollowDelegate followDelegate;

private:
    void OnLateUpdate() override;
};

} // namespace tarnwick
