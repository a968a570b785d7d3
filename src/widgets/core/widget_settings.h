#pragma once

#include <functional>
#include <string>

#include "base/maths.h"
#include "base/single.h"
#include "engine/object/ref.h"

namespace tarnwick {

class Atlas;
class SceneObject;

/// What all widgets share, and the hooks through which the toolkit reaches the game.
struct WidgetSettings : Single<WidgetSettings> {
    /// Taken by each `PressScale` that uses the default, when it starts.
    Vector3 defaultPressScale{0.95f};

    /// Screen anchors on the left and right keep `notchFixPixelOffset` away from the edge.
    bool isNotchFixAtLandscape = false;
    int notchFixPixelOffset = 0;

    /// The same for one edge alone, to try a layout on a screen that has no notch.
    bool isNotchFixAtLeft = false;
    bool isNotchFixAtRight = false;

    /// Set by whatever has claimed the current gesture as a horizontal one. It is only a flag: no
    /// scroll view reads it.
    bool isScrollLocked = false;

    std::function<void(const std::string& soundName)> playSound;

    /// Told of each click that has a handler, before the handler runs.
    std::function<void(SceneObject& clicked)> announceClick;

    /// Gives the atlas of the default emoji, or nothing while that is not loaded.
    std::function<Ref<Atlas>(const std::string& package, const std::string& id)> findAtlas;
};

} // namespace tarnwick
