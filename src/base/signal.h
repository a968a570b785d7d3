#pragma once

#include <functional>
#include <memory>

#include "base/roster.h"

namespace tarnwick {

/// Keeps a handler connected to a signal until it is dropped or assigned over.
class [[nodiscard]] Subscription {
public:
    struct Link {
        virtual ~Link() = default;
        virtual void Cut() = 0;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<Link> link) : link(std::move(link)) {}
    Subscription(Subscription&&) = default;

    Subscription& operator=(Subscription other) noexcept {
        link.swap(other.link);
        return *this;
    }

    ~Subscription() {
        if (link) link->Cut();
    }

    explicit operator bool() const { return link != nullptr; }

private:
    std::shared_ptr<Link> link;
};

/// Calls its handlers in the order they connected. A handler may connect and disconnect any
/// handler, itself included.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Connect(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        slots.Join(*slot, slot->seat);
        return Subscription(std::move(slot));
    }

    /// An exception skips the remaining handlers and reaches the caller.
    void Emit(Args... args) {
        EmitThrough([](auto&& call) { call(); }, args...);
    }

    /// Gives `wrapper` each call to make, so that it can catch for one handler at a time.
    template <class Wrapper>
    void EmitThrough(Wrapper&& wrapper, Args... args) {
        slots.ForEach([&](Slot& slot) {
            const auto keptForTheCall = slot.shared_from_this();
            wrapper([&] { slot.handler(args...); });
        });
    }

    bool HasHandlers() const { return !slots.IsEmpty(); }

private:
    struct Slot final : Subscription::Link, std::enable_shared_from_this<Slot> {
        void Cut() override { seat.Leave(); }

        Handler handler;
        typename Roster<Slot>::Seat seat;
    };

    Roster<Slot> slots;
};

} // namespace tarnwick
