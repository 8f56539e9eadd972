#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Animator;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class SFXSoundList;

// The chooser's mouse: runs to a chosen hole, jumps in, and the view dives after it into the
// hole while the level loads behind. Positions are in the mouse's parent's space (canvas units).
class MenuMouseHoleController : public engine::Behaviour {
 public:
  static constexpr float kRunOffset = 200;
  static constexpr float kRunSpeed = 500;
  static constexpr float kMaxFlipDelay = 2.5f;
  // Where the mouse waits at its hole: beside it, so the hole's number shows.
  static constexpr float kBesideHole = 100;

  engine::Ref<engine::Animator> mouseAnim;
  engine::Ref<engine::Transform> mouse;
  float jumpDuration = 1;
  float Y_adjustment = 50;
  float xBounds_Left = 350;
  float xBounds_Right = 400;
  int mouseTalkLayerIndex = 4;
  float mouseHoleSoundDelay = 0.2f;
  std::shared_ptr<SFXSoundList> mouseHoleSound;
  // What dives into the hole (the chooser's screen), how far and how fast.
  engine::Ref<engine::Transform> diveHolder;
  float diveScale = 8;
  float diveSeconds = 0.9f;

  bool targetReached = false;
  bool disableLevelChooser = false;
  bool commingFromRight = false;
  bool inTransition = false;
  bool jumpToCurrentHole = false;

  void moveDirectlyToMouseHole(engine::Transform& target);
  void moveToMouseHole(engine::Transform& target, engine::GameObject* btnText);
  void StartMouseJump(engine::Vector3 jumpPosition);
  void MousePlaySpeakAnim(float time);
  // The dive undone, once the chooser is hidden.
  void ResetDive();

  void OnCreate() override;
  static void Describe(engine::TypeDescriber<MenuMouseHoleController>& d);

 private:
  engine::Vector3 LocalOf(engine::Transform& target) const;
  void DiveInto(engine::Vector3 holeLocal);
  void CrossFade(const char* state, int layer);

  engine::Ref<engine::Transform> lastTarget;
  engine::Ref<engine::GameObject> buttonText;
  engine::Vector3 moveHere{0, 0, 0};
  engine::Vector3 jumpPos{0, 0, 0};
  engine::Vector3 mouseScale{1, 1, 1};
  engine::Vector3 diveStartPosition{0, 0, 0};
  float initialJumpDuration = 1;
};

}  // namespace velbrook::hoistling
