/*
 * Passes each message, within the sender's own call, to the listeners joined under its id and then
 * to one script function. Membership is held from the listener's side by a seat per id.
 */
#include "client/core/message.h"

#include "base/scope_exit.h"
#include "client/scripting/script_calls.h"

namespace tarnwick {

void Message::Add(int cmd, IMessage& listener) {
    Roster<IMessage>::Seat& seat = listener.seats[cmd];
    if (!seat.IsTaken()) msgDic[cmd].Join(listener, seat);
}

void Message::Remove(int cmd, IMessage& listener) {
    listener.seats.erase(cmd);
}

void Message::Clear() {
    // The lists themselves stay, since one of them may be in the middle of a dispatch.
    for (auto& [cmd, listeners] : msgDic) {
        // Going through `Remove` drops the listener's own seat too, so a later `Add` finds it free
        // and joins again.
        listeners.ForEach([&](IMessage& listener) { Remove(cmd, listener); });
    }
}

void Message::ExecMsg(int cmd, const Args& data) {
    if (const auto listeners = msgDic.find(cmd); listeners != msgDic.end()) {
        listeners->second.ForEach([&](IMessage& listener) { listener.RecvMsg(cmd, data); });
    }

    // A send made from inside the script call finds `depth` one higher and fills its own list.
    // Growing a deque at its end leaves `forwarded` valid.
    if (depth == forwards.size()) forwards.emplace_back();
    Args& forwarded = forwards[depth++];
    const ScopeExit done = [&] {
        forwarded.clear();
        --depth;
    };
    forwarded.emplace_back(cmd);
    forwarded.insert(forwarded.end(), data.begin(), data.end());
    LuaUtils::CallFunctionNoNeedReturnValue("SceneManager", "TransmitGlobalMessage", forwarded);
}

} // namespace tarnwick
