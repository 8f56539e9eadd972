#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Animator;
class PlayableDirector;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// What a piece of the shown intercom does when the child presses it (scene events call these).
class IntercomPieceEffect : public engine::Behaviour {
 public:
  virtual void PlayEffect() = 0;
  virtual void StopEffect() = 0;

  static void Describe(engine::TypeDescriber<IntercomPieceEffect>& d);
};

class IntercomPieceEffect_Animator : public IntercomPieceEffect {
 public:
  engine::Ref<engine::Animator> animator;
  std::string stateName;

  void PlayEffect() override;
  void StopEffect() override {}

  static void Describe(engine::TypeDescriber<IntercomPieceEffect_Animator>& d);
};

class IntercomPieceEffect_Timeline : public IntercomPieceEffect {
 public:
  engine::Ref<engine::PlayableDirector> playableDirector;

  void PlayEffect() override;
  void StopEffect() override;

  static void Describe(engine::TypeDescriber<IntercomPieceEffect_Timeline>& d);
};

}  // namespace velbrook::hoistling
