#pragma once

namespace tarnwick {

class StageSocket;

namespace ClientReceiver {

/// Gives `socket` the handlers of the messages that the client itself acts on.
void Register(StageSocket& socket);

} // namespace ClientReceiver

} // namespace tarnwick
