#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/sequencer/PlayableDirector.h"
#include "game/progress/ProgressTrigger.h"

namespace velbrook::hoistling {

// A switch a crate is set on: a free crate that rests on it is locked there and its cutscene
// plays. Fires only when a scene event or signal calls Trigger(); MakeReady() frees it again.
class TrackChooser : public ProgressTrigger {
 public:
  bool isCovered = false;
  engine::Ref<engine::PlayableDirector> timeline;
  float lockAngle = 0;
  // Shows where the crate goes; off while one is there.
  engine::Ref<engine::Behaviour> contactVisualizer;

  void MakeReady();
  void OnTriggerStay(engine::Collider2D& other) override;
  static void Describe(engine::TypeDescriber<TrackChooser>& d);
};

}  // namespace velbrook::hoistling
