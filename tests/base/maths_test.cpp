/*
 * Pins down the order and direction of turns, and how angles are recovered from a rotation.
 */
#include "base/maths.h"

#include "support/base/base_fixture.h"

namespace tarnwick {

TEST(Maths, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::forward, IsNear(Axis::right, 1e-5));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::forward, IsNear(-Axis::up, 1e-5));
    // Z takes right to up, X takes up to forward, and Y takes forward back to right.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Axis::right, IsNear(Axis::right, 1e-5));
}

TEST(Maths, EulerAnglesComeBackFromARotation) {
    // With X at 90 or -90, Y and Z turn about one axis, so Z comes back as 0 and Y takes both: 50
    // - 20 = 30, or 50 + 20 = 70.
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                                 {{-10, -20, 360}, {350, 340, 0}},
                                                 {{90, 50, 20}, {90, 30, 0}},
                                                 {{-90, 50, 20}, {270, 70, 0}}};
    for (auto [in, out] : cases) EXPECT_THAT(ToEuler(FromEuler(in)), IsNear(out, 1e-2));
}

TEST(Maths, LookRotationPointsForwardEvenAlongUp) {
    for (Vector3 direction : {Vector3(1, 2, 3), -Axis::forward, Axis::up, -Axis::up}) {
        EXPECT_THAT(LookRotation(direction) * Axis::forward, IsNear(Normalized(direction), 1e-5));
    }
    EXPECT_NEAR((LookRotation({1, 2, 3}) * Axis::right).y, 0, 1e-5);
    EXPECT_EQ(LookRotation({}), Quaternion(1, 0, 0, 0));
}

} // namespace tarnwick
