/*
 * Starts half-second tweens on a sprite's colour, the alpha of an image and of a group, and an
 * audio source's volume, then checks that each has reached its target after one second.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

TEST(TweenTargets, SpritesImagesGroupsAndSourcesTweenTheirColourAlphaAndVolume) {
  TestWorld w;
  auto& sprite = w.CreateWith<SpriteRenderer>("Sprite");
  auto& image = w.CreateWith<Image>("Image");
  auto& group = w.CreateWith<CanvasGroup>("Group");
  auto& source = w.CreateWith<AudioSource>("Source");
  DOColor(sprite, Color{1, 0, 0, 1}, 0.5f);
  DOFade(image, 0.25f, 0.5f);
  DOFade(group, 0, 0.5f);
  // The cast makes the call take the source as a volume target, so the fade runs on its volume.
  DOFade(static_cast<IVolumeTarget&>(source), 0.5f, 0.5f);
  w.RunFor(1);
  EXPECT_EQ(sprite.color, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(image.color.a, 0.25f);
  EXPECT_FLOAT_EQ(group.alpha, 0);
  EXPECT_FLOAT_EQ(source.volume, 0.5f);
}

}  // namespace
}  // namespace velbrook::test
