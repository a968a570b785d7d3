#pragma once

#include "base/single.h"
#include "engine/android/android_object.h"

namespace tarnwick {

class FrameLoop;

/// The Android side of the application, or something that stands in for it.
class AndroidSide {
public:
    /// Has the static field `currentActivity`, and the native method `SendMessage`.
    static constexpr const char* playerClass = "com.tarnwick.engine.Player";

    AndroidSide();
    virtual ~AndroidSide() = default;

    /// Null when there is no class of that dotted name.
    virtual AndroidHandle FindClass(const std::string& name) = 0;

    /// Any thread may send. The scene object gets the message at the start of the next frame.
    void SendMessage(std::string objectName, std::string method, std::string text);

private:
    FrameLoop& loop;
};

/// The way to the Android side.
class Android : public Single<Android> {
public:
    /// Takes the process's Java machine for its side, if there is one.
    Android();

    /// Null also when there is no side.
    AndroidHandle FindClass(const std::string& name) {
        return side ? side->FindClass(name) : nullptr;
    }

    std::unique_ptr<AndroidSide> side;
};

} // namespace tarnwick
