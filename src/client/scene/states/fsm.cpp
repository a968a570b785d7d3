/*
 * Switches between numbered states, running the old one's exit before the new one's entry, and
 * forwards updates to the current one.
 */
#include "client/scene/states/fsm.h"

namespace tarnwick {

void FSM::SetState(int id) {
    if (id == stateId) return;
    // From 2 to 3 this leaves prevStateId at 2 and stateId at 3.
    prevStateId = std::exchange(stateId, id);

    // The copies keep a state alive that removes or replaces itself.
    if (const auto leaving = nowState) leaving->Exit();
    nowState = Find(stateId);
    if (const auto entering = nowState) entering->Enter(data);
}

void FSM::OnUpdate(float delta) {
    if (const auto running = nowState) running->Execute(delta);
}

void FSM::Dispose() {
    // This pointer shares ownership, so clearing the map alone would keep the current state alive.
    nowState = nullptr;
    stateDic.clear();
}

std::vector<std::shared_ptr<IFSMState>> FSM::States() const {
    std::vector<std::shared_ptr<IFSMState>> states;
    for (const auto& [id, state] : stateDic) states.push_back(state);
    return states;
}

std::shared_ptr<IFSMState> FSM::Find(int id) const {
    const auto found = stateDic.find(id);
    return found == stateDic.end() ? nullptr : found->second;
}

} // namespace tarnwick
