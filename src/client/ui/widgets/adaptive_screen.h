#pragma once

#include "base/maths.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Which side of the screen decides a widget's scale. With `Free` it is the one that asks for more.
enum class AspectSource { Free, BasedOnWidth, BasedOnHeight };

/// Scales its object's widget by how much larger the device is than the design, each time it is
/// enabled.
class AdaptiveScreen final : public Component {
public:
    void Adaptive();
    void Declare(Fields& fields) override;

    AspectSource aspec = AspectSource::Free;

private:
    void OnCreate() override;
    void OnEnable() override { Adaptive(); }
    void OnStart() override { Adaptive(); }

    Vector2 sourceSize;
};

} // namespace tarnwick
