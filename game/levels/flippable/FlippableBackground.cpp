/*
 * Moves lists of scenery pieces in y around positions recorded in Init, and brings in the sky by
 * colour. Init saves each standing position by index and, with enableFlipIn, lowers the pieces.
 * FlipUp tweens them back to the recorded height and starts the sky, while FlipDown tweens them
 * below it and leaves the sky alone. The pieces are moved one by one, and the object itself is
 * never hidden.
 */
#include "game/levels/flippable/FlippableBackground.h"

#include "engine/anim/Tweens.h"
#include "engine/core/files/Log.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SFXSounds.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

constexpr float kBackgroundUpSeconds = 0.5f;
constexpr float kForegroundUpSeconds = 0.4f;
constexpr float kSkyFadeSeconds = 0.4f;
constexpr float kBackgroundDownDrop = 50;
constexpr float kBackgroundDownSeconds = 0.6f;
// On the way down the foreground goes first: it moves from 0.45 to 0.95 seconds, the background
// from 0.65 to 1.25.
constexpr float kBackgroundDownDelay = 0.65f;
constexpr float kForegroundDownDrop = 5;
constexpr float kForegroundDownSeconds = 0.5f;
constexpr float kForegroundDownDelay = 0.45f;

// Moves each element in y to its recorded y + `offset`.
void MoveElements(const std::vector<Ref<Transform>>& elements,
                  const std::vector<Vector3>& positions, float offset, float seconds, float delay,
                  Ease ease) {
  // Stops at the shorter list. Before Init has recorded anything, `positions` is empty and nothing
  // moves.
  for (size_t i = 0; i < elements.size() && i < positions.size(); ++i) {
    Transform* element = elements[i];
    if (!element) continue;
    // The pieces have transforms of their own, which KillTweens doesn't reach, so each one's
    // earlier tween is stopped here.
    DOKill(*element);
    DOMoveY(*element, positions[i].y + offset, seconds).SetDelay(delay).SetEase(ease);
  }
}

}  // namespace

void FlippableBackground::Describe(TypeDescriber<FlippableBackground>& d) {
  d.Base<FlippableLevelObject>()
      .Field("skyFlipType", &FlippableBackground::skyFlipType)
      .Field("backgroundSky", &FlippableBackground::backgroundSky)
      .Field("backgroundEnvironment", &FlippableBackground::backgroundEnvironment)
      .Field("foregroundEnvironment", &FlippableBackground::foregroundEnvironment)
      .Field("extraYMargin", &FlippableBackground::extraYMargin);
}

void FlippableBackground::Init() {
  if (backgroundSky) {
    // Saved before the colour may be cleared below, since StartSky restores the sky from it.
    skyColor = backgroundSky->color;
    // Without a flip in nothing would bring the sky back.
    if (enableFlipIn && skyFlipType != SkyFlipType::INSTANT) backgroundSky->color = Color::Clear();
  }
  flippedUp = !enableFlipIn;
  // With the default margin of 60, a piece standing at y 10 is recorded at 10 and placed at -50.
  Record(backgroundEnvironment, backgroundPositions, extraYMargin, "backgroundEnvironment");
  Record(foregroundEnvironment, foregroundPositions, kForegroundYMargin, "foregroundEnvironment");
  if (backgroundSky) backgroundSky->sortingOrder = kSkySortingOrder;
}

void FlippableBackground::Record(const std::vector<Ref<Transform>>& elements,
                                 std::vector<Vector3>& positions, float drop,
                                 const char* fieldName) {
  // Gives every element a slot, null ones included, so both lists keep the same indices for
  // MoveElements.
  positions.assign(elements.size(), Vector3(0, 0, 0));
  for (size_t i = 0; i < elements.size(); ++i) {
    Transform* element = elements[i];
    if (!element) {
      Log::Warningf(
          "A {} element was null, either fix the missing ref or delete the empty array element",
          fieldName);
      continue;
    }
    // Recorded before the element is lowered, as both flips measure from the standing height.
    positions[i] = element->position();
    if (enableFlipIn) element->SetPosition(positions[i] - Vector3(0, drop, 0));
  }
}

void FlippableBackground::FlipUp() {
  // Both sizes name the same list, so bigSize makes no difference here.
  PlayFlipUpSound(DefaultSound(&SFXSounds::sfx_Flippable_Background_Up,
                               &SFXSounds::sfx_Flippable_Background_Up));
  flippedUp = true;
  MoveElements(backgroundEnvironment, backgroundPositions, 0, kBackgroundUpSeconds, 0,
               Ease::OutBack);
  MoveElements(foregroundEnvironment, foregroundPositions, 0, kForegroundUpSeconds, 0,
               Ease::OutQuint);
  StartSky();
}

void FlippableBackground::StartSky() {
  SpriteRenderer* sky = backgroundSky;
  if (!sky) return;
  DOKill(*sky);
  switch (skyFlipType) {
    case SkyFlipType::FADE: {
      // Init may have set the sky to the clear colour, so the authored red, green and blue are put
      // back at zero alpha, and the tween then raises only the alpha, to 1.
      sky->color = Color{skyColor.r, skyColor.g, skyColor.b, 0};
      DOFade(*sky, 1, kSkyFadeSeconds).SetEase(Ease::OutSine);
      break;
    }
    case SkyFlipType::NORMAL:
      sky->color = skyColor;
      break;
    // Init left the colour untouched for this type, so there is nothing to restore.
    case SkyFlipType::INSTANT:
      break;
  }
}

void FlippableBackground::FlipDown() {
  // Without recorded positions there is nowhere to fold to, so the sound and the change of
  // flippedUp are skipped as well.
  if (!isInitialized) return;
  PlayFlipDownSound(DefaultSound(&SFXSounds::sfx_Flippable_Background_Down,
                                 &SFXSounds::sfx_Flippable_Background_Down));
  flippedUp = false;
  // The drops differ from those in Init: a background piece standing at y 10 ends at -40, a
  // foreground piece at 5.
  MoveElements(backgroundEnvironment, backgroundPositions, -kBackgroundDownDrop,
               kBackgroundDownSeconds, kBackgroundDownDelay, Ease::InBack);
  MoveElements(foregroundEnvironment, foregroundPositions, -kForegroundDownDrop,
               kForegroundDownSeconds, kForegroundDownDelay, Ease::InQuint);
}

}  // namespace velbrook::hoistling
