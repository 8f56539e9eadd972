#pragma once

#include <vector>

#include "game/objects/Breakable.h"

namespace velbrook::hoistling {

class BreakableEffect;

// A breakable made of loose pieces: hits make every piece shake or wobble, the last hit bursts
// them apart and hides `disableOnBreak`.
class BreakableParts : public Breakable {
 public:
  std::vector<engine::Ref<BreakableEffect>> breakableEffects;
  std::vector<engine::Ref<engine::GameObject>> disableOnBreak;

  void Setup() override;
  void SmallHit() override;
  void Break(const engine::Contact2D& collision) override;
  // A piece's contact, handled as the whole's.
  void DoCollision(const engine::Contact2D& collision) { HandleHit(collision); }

  static void Describe(engine::TypeDescriber<BreakableParts>& d);

 private:
  void Burst();
};

}  // namespace velbrook::hoistling
