/*
 * Checks that TurnAboutZ turns a Box2D rotation into a unit quaternion for the same turn about z,
 * by comparing it with glm's own and by rotating the x axis.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/PhysicsMath.h"
#include "tests/support/TestNames.h"

namespace velbrook::test {
namespace {

using engine::Quaternion;
using engine::Vector3;

class TurnAboutZTest : public ::testing::TestWithParam<float> {};

// The same rotation as the angle itself gives, whichever sign the quaternion comes out with.
TEST_P(TurnAboutZTest, MatchesTheTurnByTheAngle) {
  float angle = GetParam();
  Quaternion q = engine::physics::TurnAboutZ(b2Rot(angle));
  Quaternion expected = glm::angleAxis(angle, Vector3(0, 0, 1));
  EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
  // q and -q are the same rotation, so a dot product of -1 is as good as 1.
  EXPECT_NEAR(std::fabs(glm::dot(q, expected)), 1.0f, 1e-6f);
  Vector3 x = q * Vector3(1, 0, 0);
  EXPECT_NEAR(x.x, std::cos(angle), 1e-5f);
  EXPECT_NEAR(x.y, std::sin(angle), 1e-5f);
}

// Values crowd around half a turn from both sides, and some go past it: 7.5 is the same turn as
// about 1.217.
INSTANTIATE_TEST_SUITE_P(Angles, TurnAboutZTest,
                         ::testing::Values(0.0f, 0.3f, -0.3f, 1.5707964f, 2.0f, 3.0f, -3.0f,
                                           3.1405926f, 3.1415925f, 3.1425927f, -3.1415925f, 4.0f,
                                           7.5f, -20.0f),
                         [](const auto& info) { return NameFromNumber(info.param); });

}  // namespace
}  // namespace velbrook::test
