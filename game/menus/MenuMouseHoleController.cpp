/*
 * Moves the mouse through tween stages linked by completion callbacks: moveToMouseHole plans and
 * starts the run, StartMouseJump follows when it ends, and DiveInto follows the jump. The
 * LevelLoader gets its flip delay when the run starts and its ready flag when the dive ends.
 * OnCreate has to run first, since later stages compute from the scale, jump time and holder
 * position it records. ResetDive puts the view and the mouse object back for the next choice.
 */
#include "game/menus/MenuMouseHoleController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void MenuMouseHoleController::Describe(TypeDescriber<MenuMouseHoleController>& d) {
  d.Base<Behaviour>()
      .Field("mouseAnim", &MenuMouseHoleController::mouseAnim)
      .Field("mouse", &MenuMouseHoleController::mouse)
      .Field("jumpDuration", &MenuMouseHoleController::jumpDuration)
      .Field("Y_adjustment", &MenuMouseHoleController::Y_adjustment)
      .Field("xBounds_Left", &MenuMouseHoleController::xBounds_Left)
      .Field("xBounds_Right", &MenuMouseHoleController::xBounds_Right)
      .Field("mouseTalkLayerIndex", &MenuMouseHoleController::mouseTalkLayerIndex)
      .Field("mouseHoleSoundDelay", &MenuMouseHoleController::mouseHoleSoundDelay)
      .Field("mouseHoleSound", &MenuMouseHoleController::mouseHoleSound)
      .Field("diveHolder", &MenuMouseHoleController::diveHolder)
      .Field("diveScale", &MenuMouseHoleController::diveScale)
      .Field("diveSeconds", &MenuMouseHoleController::diveSeconds);
}

void MenuMouseHoleController::OnCreate() {
  initialJumpDuration = jumpDuration;
  if (mouse) mouseScale = mouse->localScale();
  if (diveHolder) diveStartPosition = diveHolder->localPosition();
}

// Converts through world space, so the result can be assigned to the mouse's local position
// whatever parent the target has; without a parent, world and local coincide.
Vector3 MenuMouseHoleController::LocalOf(Transform& target) const {
  Transform* parent = mouse ? mouse->parent() : nullptr;
  return parent ? parent->InverseTransformPoint(target.position()) : target.position();
}

void MenuMouseHoleController::moveDirectlyToMouseHole(Transform& target) {
  lastTarget = &target;
  if (!mouse) return;
  Vector3 t = LocalOf(target);
  mouse->SetLocalPosition({t.x - kBesideHole, t.y - Y_adjustment, mouse->localPosition().z});
}

void MenuMouseHoleController::moveToMouseHole(Transform& target, GameObject* btnText) {
  if (!mouse) return;
  // Compared before lastTarget is overwritten, or every hole would look like the current one.
  jumpToCurrentHole = lastTarget.get() == &target;
  lastTarget = &target;
  // Starts from the recorded time, because a jump into the current hole shortens jumpDuration and
  // repeats would add up.
  jumpDuration = initialJumpDuration;
  buttonText = btnText;
  inTransition = true;
  Vector3 t = LocalOf(target);
  Vector3 at = mouse->localPosition();
  // Far left holes are entered from the right and far right ones from the left; between the bounds
  // the mouse's own side decides. With a hole at x 100 and the mouse at -300, side is -1 and the
  // run ends at -100.
  commingFromRight = t.x < -xBounds_Left || (t.x <= xBounds_Right && at.x > t.x);
  float side = commingFromRight ? 1.0f : -1.0f;
  moveHere = {t.x + side * kRunOffset, t.y - Y_adjustment, at.z};
  jumpPos = {t.x, t.y, at.z};
  // The run gets zero length, so the jump starts from where the mouse stands, taking 1 / 1.1,
  // about 0.91 s, by default.
  if (jumpToCurrentHole) {
    moveHere = at;
    commingFromRight = false;
    jumpDuration /= 1.1f;
  }
  float distance = glm::length(Vector2(moveHere - at));
  // A run of 600 units gives 1.3 s; beyond 1800 the cap of 2.5 s applies.
  float flipDelay = distance / 1000 + 0.7f;
  if (flipDelay > kMaxFlipDelay) {
    Log::Info(fmt::format(
        "!!! distance to mousehole is to big. distance is: {0}. Ignoring distance to calculate "
        "flip delay.",
        distance));
    flipDelay = kMaxFlipDelay;
  }
  if (LevelLoader* loader = LevelLoader::Instance()) loader->levelFlipDelay = flipDelay;
  float sx = std::abs(mouseScale.x);
  mouse->SetLocalScale({commingFromRight ? -sx : sx, mouseScale.y, mouseScale.z});
  CrossFade("Mouse_Run_01", 0);
  DOKill(*mouse);
  Ref<MenuMouseHoleController> self = this;
  DOLocalMove(*mouse, moveHere, distance / kRunSpeed).SetEase(Ease::Linear).OnComplete([self] {
    if (!self) return;
    self->targetReached = true;
    self->StartMouseJump(self->jumpPos);
  });
}

void MenuMouseHoleController::StartMouseJump(Vector3 jumpPosition) {
  if (!mouse) return;
  Transform& m = *mouse;
  DOKill(m);
  CrossFade("Tov_Anim_Mouse_Jump_Forwards_Hole", 0);
  Ref<MenuMouseHoleController> self = this;
  Sequence s = Tweens::Sequence();
  s.Insert(0, DOLocalJump(m, jumpPosition, 250, 1, jumpDuration).SetEase(Ease::Linear));
  s.Insert(0, DOScale(m, m.localScale() / 1.5f, jumpDuration));
  s.InsertCallback(mouseHoleSoundDelay, [self] {
    AudioManager* audio = AudioManager::Instance();
    if (self && audio && self->mouseHoleSound) audio->PlaySFX(self->mouseHoleSound.get());
  });
  // 0.8 s for the current hole and 0.9 s otherwise, just before the default jumps end at about
  // 0.91 s and 1 s.
  float hideAt = (jumpToCurrentHole ? 0.6f : 0.7f) + 0.2f;
  s.InsertCallback(hideAt, [self] {
    if (self && self->buttonText) self->buttonText->SetActive(false);
  });
  s.OnComplete([self, jumpPosition] {
    if (!self) return;
    // The jump shrank the mouse to two thirds; the recorded scale returns before it is hidden.
    self->mouse->SetLocalScale(self->mouseScale);
    self->mouse->gameObject().SetActive(false);
    self->DiveInto(jumpPosition);
  });
}

// The view follows the mouse: the screen grows around the hole until the hole fills it.
void MenuMouseHoleController::DiveInto(Vector3 holeLocal) {
  Ref<MenuMouseHoleController> self = this;
  auto done = [self] {
    if (!self) return;
    self->inTransition = false;
    self->disableLevelChooser = true;
    if (LevelLoader* loader = LevelLoader::Instance()) loader->LevelChooserTransitionReady = true;
  };
  Transform* holder = diveHolder.get();
  if (!holder) {
    done();
    return;
  }
  // Scaling moves the hole to diveScale times its offset, so the holder shifts back by that much:
  // a hole at x 100 with scale 8 moves it 800 to the left.
  Vector3 end = diveStartPosition - holeLocal * diveScale;
  end.z = diveStartPosition.z;
  Sequence s = Tweens::Sequence();
  s.Insert(0, DOScale(*holder, diveScale, diveSeconds).SetEase(Ease::InCubic));
  s.Insert(0, DOLocalMove(*holder, end, diveSeconds).SetEase(Ease::InCubic));
  s.OnComplete(done);
}

void MenuMouseHoleController::ResetDive() {
  if (Transform* holder = diveHolder.get()) {
    // A dive still running would overwrite the reset values.
    DOKill(*holder);
    holder->SetLocalScale({1, 1, 1});
    holder->SetLocalPosition(diveStartPosition);
  }
  if (mouse) mouse->gameObject().SetActive(true);
  CrossFade("Idle", 0);
}

void MenuMouseHoleController::MousePlaySpeakAnim(float time) {
  CrossFade("DoTalk", mouseTalkLayerIndex);
  Ref<MenuMouseHoleController> self = this;
  Tweens::DelayedCall(
      time,
      [self] {
        if (self) self->CrossFade("Blank", self->mouseTalkLayerIndex);
      },
      false);
}

void MenuMouseHoleController::CrossFade(const char* state, int layer) {
  Animator* anim = mouseAnim.get();
  if (anim && anim->isActiveAndEnabled()) anim->CrossFadeInFixedTime(state, 0.1f, layer);
}

}  // namespace velbrook::hoistling
