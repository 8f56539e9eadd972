#pragma once

#include <memory>

#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

class SFXSoundList;

// A scene helper for events: MoveCraneOut drives the scene's crane off to the left.
class LevelCraneMover : public engine::Behaviour {
 public:
  std::shared_ptr<SFXSoundList> sfx_Crane_MovesOut;

  void MoveCraneOut();

  static void Describe(engine::TypeDescriber<LevelCraneMover>& d);
};

}  // namespace velbrook::hoistling
