#pragma once

namespace tarnwick {

/// The panels that views lie on, from the bottom up to `NetMask`.
enum class UILayer {
    SceneSelectBuildingRect,
    CastleLayoutDefault,
    Scene,
    Default,   ///< Whole screens. Showing one hides all views but those on `Guide` and `Tip`.
    Secondary, ///< Pop-ups over a screen.
    Pupop,
    Guide,
    Tip,
    NetMask,
    None,  ///< Directly under the root.
    MapUI, ///< Between `Scene` and `Default`.
};

} // namespace tarnwick
