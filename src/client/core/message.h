#pragma once

#include <deque>
#include <map>

#include "base/roster.h"
#include "base/single.h"
#include "binding/runtime/value.h"

namespace tarnwick {

/// A listener of the message bus. It leaves the bus when it ends.
class IMessage {
public:
    virtual ~IMessage() = default;
    virtual void RecvMsg(int cmd, const Args& data) = 0;

private:
    friend class Message;

    std::map<int, Roster<IMessage>::Seat> seats;
};

/// The synchronous message bus. The ids are in `MsgCMD`.
///
/// A listener may add, remove and send while it is called. One that is added during a dispatch
/// first hears the next.
class Message : public Single<Message> {
public:
    /// A listener that is already there keeps its place.
    void Add(int cmd, IMessage& listener);
    void Remove(int cmd, IMessage& listener);
    void Clear();

    void Send(int cmd, const Args& data = {}) { ExecMsg(cmd, data); }

    /// Calls the listeners in the order they were added, and then the scripts' hub. An exception
    /// skips the rest and reaches the sender.
    void ExecMsg(int cmd, const Args& data = {});

private:
    std::map<int, Roster<IMessage>> msgDic;

    /// What goes to the scripts: the id, then the arguments. Kept from one message to the next,
    /// since some come every frame, and one for each depth, since a listener may send in its turn.
    std::deque<Args> forwards;
    std::size_t depth = 0;
};

} // namespace tarnwick
