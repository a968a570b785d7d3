#pragma once

namespace tarnwick {

class FrameServer;

/// Makes `server` speak the login protocol and the sample's messages. It lets any account in, and
/// remembers its players until it ends.
void ServeGame(FrameServer& server);

} // namespace tarnwick
