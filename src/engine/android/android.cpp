#include "engine/android/android.h"

#include "engine/android/java_side.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/world.h"

namespace tarnwick {

AndroidSide::AndroidSide() : loop(FrameLoop::Instance()) {}

void AndroidSide::SendMessage(std::string objectName, std::string method, std::string text) {
    loop.Post(
        [objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
            World::Instance().SendMessage(objectName, method, text);
        });
}

Android::Android() : side(FindJavaSide()) {}

} // namespace tarnwick
