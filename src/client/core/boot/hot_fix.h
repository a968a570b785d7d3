#pragma once

namespace tarnwick {

/// Replaces the scripts and reloads the content that a hot fix has changed, without a restart of
/// the application. It goes on through the load queue's callbacks, and ends by connecting again.
void ReloadHotFixData();

} // namespace tarnwick
