/*
 * Covers changes to a signal's handlers during a call, and subscriptions that outlive the signal.
 */
#include "base/signal.h"

#include "support/base/base_fixture.h"

namespace tarnwick {

TEST(Signal, HandlersMayConnectAndDisconnectWhileItIsEmitted) {
    Signal<> signal;
    std::string calls;
    Subscription a, b, c, late;
    // The handler drops its own subscription and then reads its captured string, so it must stay
    // alive until it returns.
    a = signal.Connect([&, letter = std::string(64, 'a')] {
        a = {};
        b = {};
        late = signal.Connect([&] { calls += 'l'; });
        calls += letter[0];
    });
    b = signal.Connect([&] { calls += 'b'; });
    c = signal.Connect([&] { calls += 'c'; });

    signal.Emit();
    // Here b is gone before its turn, and late first runs at the next Emit.
    EXPECT_EQ(calls, "ac");
    signal.Emit();
    EXPECT_EQ(calls, "accl");
}

TEST(Signal, SubscriptionMayOutliveIt) {
    auto signal = std::make_unique<Signal<int>>();
    auto captured = std::make_shared<int>();
    Subscription subscription = signal->Connect([captured](int) {});
    signal.reset();
    subscription = {};
    EXPECT_EQ(captured.use_count(), 1);
}

} // namespace tarnwick
