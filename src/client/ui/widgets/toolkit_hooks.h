#pragma once

namespace tarnwick {

/// Gives the widget toolkit the game's click sound, its notice to the scripts and its emoji.
void InstallToolkitHooks();

} // namespace tarnwick
