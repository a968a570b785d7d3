#pragma once

#include <functional>

#include "base/maths.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Camera;
class Texture;

/// Takes pictures at the end of the frame.
class CaptureManager final : public Component {
public:
    using CaptureCallBack = std::function<void(const Ref<Texture>&)>;

    /// Empty until the boot object has added it.
    static Ref<CaptureManager> Instance();

    /// The whole screen, as a PNG file.
    static void Capture(const std::string& path);

    /// A rectangle of the screen or, with a camera, of what that draws into a target of the
    /// rectangle's size, which has `depth` bits of depth.
    void Capture(const Ref<Camera>& camera, Rect rect, CaptureCallBack callBack, int depth);

private:
    void OnCreate() override;
};

} // namespace tarnwick
