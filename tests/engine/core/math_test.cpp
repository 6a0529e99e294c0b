/*
 * Checks the directions that rotations turn to, the way back from a rotation to its angles, and
 * the parsing of hex colours.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Math, YawTurnsForwardToRight) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(glm::distance(LookRotation(kRight) * kUp, kUp), 1e-5f);
    EXPECT_LT(glm::distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
}

TEST(Math, EulerAnglesSurviveARoundTrip) {
    // Angles have to come back as 350 and 200, not as the equal turns of -10 and -160.
    for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(350, 200, 95), Vec3(90, 40, 0), Vec3(0, 0, 180)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f);
    }
}

TEST(Math, ColoursAreSixOrEightHexDigits) {
    EXPECT_EQ(Color::Parse("#ff0000"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Color::Parse("#00FF0000"), (Color{0, 1, 0, 0}));
    for (const char* bad : {"", "ff0000", "#ff00", "#gg0000"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

}  // namespace
}  // namespace engine
