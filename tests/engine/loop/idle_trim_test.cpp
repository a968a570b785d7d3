/*
 * Checks when IdleTrim acts on an ask: at the end of a frame, once for several asks, and no sooner
 * than minInterval after the last trim. Counts are compared with the one at the start.
 */
#include "engine/loop/idle_trim.h"

#include "base/clock.h"
#include "support/engine/engine_fixture.h"

namespace tarnwick {
namespace {

using IdleTrimTest = EngineFixture;

TEST_F(IdleTrimTest, AsksComeToATrimAtTheEndOfAFrameAndAtMostOnceAnInterval) {
    IdleTrim& trim = IdleTrim::Instance();
    const int before = trim.TrimCount();
    RunFor(IdleTrim::minInterval * 2);
    EXPECT_EQ(trim.TrimCount(), before) << "not asked";

    trim.Ask();
    trim.Ask();
    EXPECT_EQ(trim.TrimCount(), before) << "before the frame has ended";
    RunFrames();
    EXPECT_EQ(trim.TrimCount(), before + 1) << "asked twice in one frame";

    trim.Ask();
    RunFor(IdleTrim::minInterval / 2);
    EXPECT_EQ(trim.TrimCount(), before + 1) << "asked again within the interval";
    // One and a half intervals have now passed since the first trim, so the waiting ask is due.
    RunFor(IdleTrim::minInterval);
    EXPECT_EQ(trim.TrimCount(), before + 2) << "that ask, once the interval has passed";

    RunFor(IdleTrim::minInterval * 2);
    EXPECT_EQ(trim.TrimCount(), before + 2) << "not asked since";
}

} // namespace
} // namespace tarnwick
