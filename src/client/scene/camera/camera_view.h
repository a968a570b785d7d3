#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Camera;

/// A development aid, placed by hand: outlines and logs what the main camera sees at `distance`.
/// While the left mouse button is held, the view creeps to the right.
class CameraView final : public Component {
public:
    void Declare(Fields& fields) override;

    float distance = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Camera> camera;
};

} // namespace tarnwick
