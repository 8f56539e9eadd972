/*
 * Checks curves and gradients, mostly by reading them from JSON through their Codec and evaluating
 * them at chosen times. Read and ReadGradient also compare the number of errors reported, so each
 * test that goes through them checks the reader too. The table of curve cases covers
 * interpolation, sorting and wrapping; the tests after it cover bad keys, writing back, curves
 * built in code, and gradients.
 */
#include "engine/core/Curve.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {
namespace {

// The text has to be valid JSON, since the parse result is dereferenced directly; the errors
// counted here concern its content, such as unknown names or short keys.
AnimationCurve Read(const std::string& text, int expectedErrors = 0) {
  LoadContext ctx("curve");
  ctx.quiet = true;
  AnimationCurve curve;
  Codec<AnimationCurve>::Read(*ParseJson(text), curve, ctx);
  EXPECT_EQ(ctx.errorCount(), expectedErrors) << text;
  return curve;
}

struct CurveCase {
  const char* name;
  const char* json;
  float time;
  float expected;
};

class CurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveTest, EvaluatesAsItsKeysSay) {
  const CurveCase& c = GetParam();
  EXPECT_NEAR(Read(c.json).Evaluate(c.time), c.expected, 1e-5f);
}

// A short key is time, value and optionally two slopes, which are flat when left out. With flat
// slopes from (0, 0) to (2, 1), time 0.5 is a quarter of the way, and 3 * 0.25^2 - 2 * 0.25^3 =
// 0.15625. The Linear case gives 2 + 4 * 1/4 = 3. Past the end, Loop maps 2.25 to 0.25, while
// PingPong runs backwards and maps 1.25 to 0.75.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveTest,
    ::testing::Values(
        CurveCase{"Empty", "[]", 3, 0}, CurveCase{"OneKey", "[[1, 4]]", 9, 4},
        CurveCase{"FlatTangentsEaseInAndOut", "[[0, 0], [2, 1]]", 0.5f, 0.15625f},
        CurveCase{"FlatTangentsMiddle", "[[0, 0], [2, 1]]", 1, 0.5f},
        CurveCase{"SlopesMakeALine", "[[0, 0, 1, 1], [2, 2, 1, 1]]", 0.5f, 0.5f},
        CurveCase{"Linear", R"([{ "time": 0, "value": 2, "interpolation": "Linear" },
                                { "time": 4, "value": 6 }])",
                  1, 3},
        CurveCase{"Constant", R"([{ "time": 0, "value": 2, "interpolation": "Constant" },
                                  { "time": 1, "value": 6 }])",
                  0.99f, 2},
        CurveCase{"ConstantReachesTheNextKey", R"([{ "time": 0, "value": 2,
                                                     "interpolation": "Constant" },
                                                   { "time": 1, "value": 6 }])",
                  1, 6},
        CurveCase{"KeysAreSortedOnRead", "[[2, 1, 0, 0], [0, 0, 0, 0]]", 1, 0.5f},
        CurveCase{"ClampsBefore", "[[1, 5], [2, 7]]", -3, 5},
        CurveCase{"ClampsAfter", "[[1, 5], [2, 7]]", 8, 7},
        CurveCase{"Loops", R"({ "keys": [{ "time": 0, "value": 0, "interpolation": "Linear" },
                                         { "time": 1, "value": 1 }],
                                "postWrapMode": "Loop" })",
                  2.25f, 0.25f},
        CurveCase{"PingPongs", R"({ "keys": [{ "time": 0, "value": 0, "interpolation": "Linear" },
                                             { "time": 1, "value": 1 }],
                                    "postWrapMode": "PingPong" })",
                  1.25f, 0.75f}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

// Each text holds one mistake and must give exactly one error: a key without a value, a misspelt
// member, an unknown setting, and a string in place of a curve.
TEST(CurveDataTest, BadKeysAreErrors) {
  Read("[[1]]", 1);
  Read(R"([{ "time": 0, "velue": 1 }])", 1);
  Read(R"({ "keys": [], "wrap": "Loop" })", 1);
  Read("\"fast\"", 1);
}

// Mixes both key forms with a wrap mode. The curves are compared, not the texts, so the written
// JSON may look different as long as it reads back equal.
TEST(CurveDataTest, WritesWhatItReads) {
  AnimationCurve curve = Read(R"({ "keys": [[0, 1, 0.5, 0.5],
      { "time": 2, "value": 3, "interpolation": "Constant" }], "preWrapMode": "PingPong" })");
  SaveContext save;
  Json written = Codec<AnimationCurve>::Write(curve, save);
  EXPECT_EQ(Read(written.dump()), curve);
}

TEST(CurveHelpersTest, LinearAndEaseInOutHitTheirEnds) {
  AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
  EXPECT_FLOAT_EQ(line.Evaluate(2), 15);
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(ease.Evaluate(1), 1);
  // An eased curve starts flat and so lags behind the straight line: at 0.1 it is near 0.028.
  EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
  // Keys added out of order end up sorted, and a second key at time 1 replaces the first, leaving
  // two keys with 7 as the later value.
  AnimationCurve curve;
  curve.AddKey({1, 5});
  curve.AddKey({0, 1});
  curve.AddKey({1, 7});
  ASSERT_EQ(curve.length(), 2);
  EXPECT_EQ(curve.keys()[1].value, 7);
}

Gradient ReadGradient(const std::string& text) {
  LoadContext ctx("gradient");
  Gradient g;
  Codec<Gradient>::Read(*ParseJson(text), g, ctx);
  EXPECT_EQ(ctx.errorCount(), 0);
  return g;
}

TEST(GradientTest, BlendsColourAndAlphaKeysSeparately) {
  Gradient g = ReadGradient(R"({ "colorKeys": [ { "color": [1, 0, 0], "time": 0 },
                                                  { "color": [0, 0, 1], "time": 1 } ],
                                  "alphaKeys": [ { "alpha": 1, "time": 0.5 },
                                                 { "alpha": 0, "time": 1 } ] })");
  // At 0.25 red has fallen to 0.75 and blue risen to 0.25, while alpha still holds its first key's
  // value because that key lies at 0.5. At 0.75 alpha is halfway from 1 to 0. Time 2 is past all
  // keys and takes the last of each kind.
  Color mid = g.Evaluate(0.25f);
  EXPECT_NEAR(mid.r, 0.75f, 1e-6f);
  EXPECT_NEAR(mid.b, 0.25f, 1e-6f);
  EXPECT_NEAR(mid.a, 1, 1e-6f);
  EXPECT_NEAR(g.Evaluate(0.75f).a, 0.5f, 1e-6f);
  EXPECT_EQ(g.Evaluate(2), (Color{0, 0, 1, 0}));
}

// A key's colour applies up to and including its own time: 0.3 is still red, 0.5 already green.
// After the last key its colour stays, and with no alpha keys the result is opaque.
TEST(GradientTest, FixedModeHoldsEachKeyUpToItsTime) {
  Gradient g = ReadGradient(R"({ "mode": "Fixed", "colorKeys": [
      { "color": "#FF0000", "time": 0.3 }, { "color": "#00FF00", "time": 0.6 } ] })");
  EXPECT_EQ(g.Evaluate(0.1f), (Color{1, 0, 0, 1}));
  EXPECT_EQ(g.Evaluate(0.3f), (Color{1, 0, 0, 1}));
  EXPECT_EQ(g.Evaluate(0.5f), (Color{0, 1, 0, 1}));
  EXPECT_EQ(g.Evaluate(0.9f), (Color{0, 1, 0, 1}));
}

TEST(GradientTest, WithoutKeysItIsOpaqueWhite) {
  EXPECT_EQ(Gradient{}.Evaluate(0.4f), Color::White());
}

}  // namespace
}  // namespace velbrook::engine
