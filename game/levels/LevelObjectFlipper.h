/*
 * Declares the flip types and the per-level component that LevelLoader calls to fold one level
 * away and stand the next one up.
 */
#pragma once

#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"

namespace velbrook::hoistling {

class FlippableLevelObject;

enum class FlipType { FlipInAndOut = 0, FlipInOnly = 1, FlipOutOnly = 2, NoFlips = 3 };
VELBROOK_ENUM(FlipType, FlipInAndOut, FlipInOnly, FlipOutOnly, NoFlips)

// One per level scene: the level's flippable objects and the sweep line that folds them down
// and stands them up from right to left.
class LevelObjectFlipper : public engine::Behaviour {
 public:
  // Outside the sweep: down at FlippingOutBegins, up at FlippingInDone.
  std::vector<engine::Ref<FlippableLevelObject>> flippableObjectsImmediate;
  std::vector<engine::Ref<FlippableLevelObject>> flippableObjectsRight;
  std::vector<engine::Ref<FlippableLevelObject>> flippableObjectsLeft;
  // Hidden from OnStart until FlippingInDone, and hidden again when folding out begins.
  std::vector<engine::Ref<engine::GameObject>> enableWhenLoaded;
  std::vector<engine::Ref<engine::GameObject>> CratesToUnload;
  // World x where the sweep ends; it starts at rightEdge, which has to be the larger of the two.
  float leftEdge = -6;
  float rightEdge = 6;
  // This and TimelineDelaySeconds are copied into LevelLoader when the outgoing level has
  // DelayFlipToNextLevel set.
  float FlipperDelaySeconds = 1.5f;
  float TimelineDelaySeconds = 1.5f;
  bool DelayIntroTimeline = false;
  bool DelayFlipToNextLevel = false;
  FlipType levelFlipType = FlipType::FlipInAndOut;
  float delaySecondsForFlip_noMousehole = 0;
  float delaySecondsTimeLine_noMouseHole = 0;
  // World x of the line, written by both FlipObjectsIn and FlipObjectsOut.
  float flipXScrubber = 0;

  void RegisterFlippableObject(FlippableLevelObject& flipObj);
  void UnregisterFlippableObject(FlippableLevelObject& flipObj);
  void StartingNewLevelLoad();
  void FlipObjectsIn(float progress);
  void FlipObjectsOut(float progress);
  void FlippingOutBegins();
  void FlippingOutDone();
  void FlippingInBegins() {}
  void FlippingInDone();

  void OnStart() override;
  static void Describe(engine::TypeDescriber<LevelObjectFlipper>& d);

 private:
  bool FlipsOut() const;
  bool FlipsIn() const;
  void SetShown(bool shown);
};

}  // namespace velbrook::hoistling
