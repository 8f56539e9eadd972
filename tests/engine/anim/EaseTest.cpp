/*
 * Checks the easing functions against a table of known values, and the options that change their
 * shape. Each Ease in the table is evaluated at its ends, at a quarter and at the half. Separate
 * tests cover Custom, which reads a caller's AnimationCurve, the EaseParams for overshoot and
 * period, and reading an Ease by name from JSON.
 */
#include "engine/anim/Ease.h"

#include <gtest/gtest.h>

#include "engine/core/Curve.h"
#include "engine/core/reflection/CodecJson.h"

namespace velbrook::engine {
namespace {

// Expected results at fractions 0.25 and 0.5. For InQuad these are the squares, 0.0625 and 0.25;
// OutQuad mirrors them, so its quarter is 1 - 0.75 * 0.75 = 0.4375.
struct EaseCase {
  Ease ease;
  float atQuarter;
  float atHalf;
};

// Values of the standard formulas, worked out by hand.
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InSine, 0.0761205f, 0.2928932f},
    {Ease::OutSine, 0.3826834f, 0.7071068f},
    {Ease::InOutSine, 0.1464466f, 0.5f},
    {Ease::InQuad, 0.0625f, 0.25f},
    {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, 0.015625f, 0.125f},
    {Ease::OutCubic, 0.578125f, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
    {Ease::InQuart, 0.00390625f, 0.0625f},
    {Ease::OutQuart, 0.68359375f, 0.9375f},
    {Ease::InOutQuart, 0.03125f, 0.5f},
    {Ease::InQuint, 0.0009765625f, 0.03125f},
    {Ease::OutQuint, 0.7626953f, 0.96875f},
    {Ease::InOutQuint, 0.015625f, 0.5f},
    {Ease::InExpo, 0.0055243f, 0.03125f},
    {Ease::OutExpo, 0.8232233f, 0.96875f},
    {Ease::InOutExpo, 0.015625f, 0.5f},
    {Ease::InCirc, 0.0317541f, 0.1339746f},
    {Ease::OutCirc, 0.6614378f, 0.8660254f},
    {Ease::InOutCirc, 0.0669873f, 0.5f},
    {Ease::InElastic, -0.0055243f, -0.015625f},
    {Ease::OutElastic, 0.9116117f, 1.015625f},
    {Ease::InOutElastic, 0.0119694f, 0.5f},
    {Ease::InBack, -0.0641366f, -0.0876975f},
    {Ease::OutBack, 0.8174097f, 1.0876975f},
    {Ease::InOutBack, -0.0996818f, 0.5f},
    {Ease::InBounce, 0.0273438f, 0.234375f},
    {Ease::OutBounce, 0.4726563f, 0.765625f},
    {Ease::InOutBounce, 0.1171875f, 0.5f},
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, StartsAtZeroEndsAtOneAndPassesItsMidpoints) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(EvaluateEase(c.ease, 0), 0, 1e-6);
  EXPECT_NEAR(EvaluateEase(c.ease, 1), 1, 1e-6);
  // The tolerance is wider than at the ends because the table's values are rounded to about seven
  // decimals.
  EXPECT_NEAR(EvaluateEase(c.ease, 0.25f), c.atQuarter, 1e-5);
  EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(AllEases, EaseTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EaseCase>& info) {
                           // The test's name is the enum's registered name. The result is
                           // dereferenced unchecked, so an Ease added to the table needs a name in
                           // EnumOf.
                           return *EnumOf<Ease>().NameOf(static_cast<int64_t>(info.param.ease));
                         });

TEST(EaseCurveTest, CustomFollowsTheCurveAcrossItsTimeSpan) {
  // Keys from time 2 to 4: the fraction 0.5 lands on the middle key at time 3.
  AnimationCurve curve({{2, 0, 0, 0, KeyInterpolation::Linear},
                        {3, 0.8f, 0, 0, KeyInterpolation::Linear},
                        {4, 1, 0, 0, KeyInterpolation::Linear}});
  EXPECT_NEAR(EvaluateEase(Ease::Custom, 0, {}, &curve), 0, 1e-6);
  EXPECT_NEAR(EvaluateEase(Ease::Custom, 0.5f, {}, &curve), 0.8f, 1e-6);
  // Fraction 0.75 is time 3.5, midway between the keys at 0.8 and 1, hence 0.9.
  EXPECT_NEAR(EvaluateEase(Ease::Custom, 0.75f, {}, &curve), 0.9f, 1e-6);
  EXPECT_NEAR(EvaluateEase(Ease::Custom, 1, {}, &curve), 1, 1e-6);
}

TEST(EaseCurveTest, BackOvershootAndElasticShapeCanBeChanged) {
  EaseParams noOvershoot;
  noOvershoot.overshoot = 0;
  // Without overshoot InBack is a plain cubic.
  EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, noOvershoot), 0.125f, 1e-6);
  EaseParams longPeriod;
  longPeriod.period = 0.6f;
  EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.3f), EvaluateEase(Ease::OutElastic, 0.3f, longPeriod));
  // Changing the period alters the swing on the way, as the check at 0.3 shows, but must not move
  // the end point.
  EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 1, longPeriod), 1, 1e-6);
}

TEST(EaseCurveTest, EaseNamesReadFromData) {
  LoadContext ctx("test");
  // Starts on a value that neither read produces, so a read that left it untouched would fail the
  // check.
  Ease e = Ease::Linear;
  Codec<Ease>::Read(Json("OutBack"), e, ctx);
  EXPECT_EQ(e, Ease::OutBack);
  Codec<Ease>::Read(Json("InOutBounce"), e, ctx);
  EXPECT_EQ(e, Ease::InOutBounce);
  EXPECT_EQ(ctx.errorCount(), 0);
}

}  // namespace
}  // namespace velbrook::engine
