#pragma once

#include <memory>

namespace tarnwick {

class FSM;

/// A machine with the game's seven states, none of which has been entered.
std::shared_ptr<FSM> MakeSceneStates();

} // namespace tarnwick
