/*
 * Checks that a clip keeps one curve for each pair of path and property while curves are set,
 * replaced, removed and cleared. The test gives each curve a different end value, so the value
 * read back tells which one sits in a slot.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationClip.h"

namespace velbrook::engine {
namespace {

float ValueAtEnd(const CurveBinding& binding) {
  return binding.curve.Evaluate(binding.curve.endTime());
}

// The curves are found through an index; replacing and removing must keep it right, also for
// the curves after a removed one.
TEST(AnimationClip, ACurveIsReplacedOrRemovedByItsPathAndProperty) {
  AnimationClip clip;
  ASSERT_TRUE(clip.SetCurve("A", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1)));
  ASSERT_TRUE(clip.SetCurve("A", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 2)));
  ASSERT_TRUE(clip.SetCurve("B", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 3)));
  // The same path and property replace the curve in its slot: the count stays at 3 and slot 1 now
  // ends at 4.
  ASSERT_TRUE(clip.SetCurve("A", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 4)));
  ASSERT_EQ(clip.curves().size(), 3u);
  EXPECT_EQ(ValueAtEnd(clip.curves()[1]), 4);

  // An empty curve removes the one that was there, which moves B from slot 2 down to slot 1.
  ASSERT_TRUE(clip.SetCurve("A", "localPosition.x", AnimationCurve()));
  ASSERT_EQ(clip.curves().size(), 2u);
  // A lookup still pointing at B's old slot 2 would miss it here or add a second B.
  ASSERT_TRUE(clip.SetCurve("B", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 5)));
  ASSERT_EQ(clip.curves().size(), 2u);
  EXPECT_EQ(clip.curves()[1].path, "B");
  EXPECT_EQ(ValueAtEnd(clip.curves()[1]), 5);

  // Clearing has to forget the lookup as well, or B would be sought in a slot that is gone.
  clip.ClearCurves();
  ASSERT_TRUE(clip.SetCurve("B", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 6)));
  ASSERT_EQ(clip.curves().size(), 1u);
}

}  // namespace
}  // namespace velbrook::engine
