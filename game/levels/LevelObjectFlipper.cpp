/*
 * Folds a level's objects down and stands them up as a line sweeps from the right edge to the
 * left. Objects register into three lists, and LevelLoader's routines call the flip methods with a
 * progress from 0 to 2, of which folding uses the first half and standing up the second. OnStart
 * hands this flipper to LevelLoader, which sets the page turn going. levelFlipType decides which
 * halves take effect.
 */
#include "game/levels/LevelObjectFlipper.h"

#include <algorithm>

#include "engine/core/loop/SceneManager.h"
#include "engine/core/reflection/Reflection.h"
#include "game/core/MenuHooks.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/flippable/FlippableLevelObject.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LevelObjectFlipper::Describe(TypeDescriber<LevelObjectFlipper>& d) {
  d.Base<Behaviour>()
      .Field("enableWhenLoaded", &LevelObjectFlipper::enableWhenLoaded)
      .Field("CratesToUnload", &LevelObjectFlipper::CratesToUnload)
      .Field("leftEdge", &LevelObjectFlipper::leftEdge)
      .Field("rightEdge", &LevelObjectFlipper::rightEdge)
      .Field("FlipperDelaySeconds", &LevelObjectFlipper::FlipperDelaySeconds)
      .Field("TimelineDelaySeconds", &LevelObjectFlipper::TimelineDelaySeconds)
      .Field("DelayIntroTimeline", &LevelObjectFlipper::DelayIntroTimeline)
      .Field("DelayFlipToNextLevel", &LevelObjectFlipper::DelayFlipToNextLevel)
      .Field("levelFlipType", &LevelObjectFlipper::levelFlipType)
      .Field("delaySecondsForFlip_noMousehole",
             &LevelObjectFlipper::delaySecondsForFlip_noMousehole)
      .Field("delaySecondsTimeLine_noMouseHole",
             &LevelObjectFlipper::delaySecondsTimeLine_noMouseHole);
}

namespace {
using List = std::vector<Ref<FlippableLevelObject>>;

template <class F>
void Each(const List& list, F&& f) {
  // Copied: a flip may destroy or register objects.
  List copy = list;
  for (const auto& ref : copy) {
    if (FlippableLevelObject* o = ref.get()) f(*o);
  }
}

// The flippedUp test lets the sweep call this on every frame for objects it has already passed.
void LieDown(FlippableLevelObject& o) {
  if (o.flippedUp) o.FlipDown();
}

void StandUp(FlippableLevelObject& o) {
  if (!o.flippedUp) o.FlipUp();
}
}  // namespace

// Written as an exclusion while FlipsIn names its types, so a type added later would fold out but
// not stand up.
bool LevelObjectFlipper::FlipsOut() const {
  return levelFlipType != FlipType::FlipInOnly && levelFlipType != FlipType::NoFlips;
}

bool LevelObjectFlipper::FlipsIn() const {
  return levelFlipType == FlipType::FlipInAndOut || levelFlipType == FlipType::FlipInOnly;
}

void LevelObjectFlipper::OnStart() {
  LevelLoader* loader = LevelLoader::Instance();
  Scene* scene = gameObject().scene();
  if (!loader || !scene) return;
  // The loader needs this level's list and index before NextLevelReadyToShow. Setting the active
  // scene at the end brings on its OnNewLevelActive, which may unload an older copy of this scene.
  loader->FixIndexFromEditor(scene->name(), -1);
  if (auto& started = MenuHooks::Get().levelLoadComplete) started();
  SetShown(false);
  loader->NextLevelReadyToShow(*this);
  SceneManager::Get().SetActiveScene(scene);
}

void LevelObjectFlipper::SetShown(bool shown) {
  for (const auto& g : enableWhenLoaded) {
    if (g) g->SetActive(shown);
  }
}

// The side is settled by the position at registration, with x = 0 going right. AddLast objects
// skip the sweep and stand up only in FlippingInDone.
void LevelObjectFlipper::RegisterFlippableObject(FlippableLevelObject& obj) {
  if (obj.AddLast) {
    flippableObjectsImmediate.push_back(&obj);
  } else if (obj.transform().position().x < 0) {
    flippableObjectsLeft.push_back(&obj);
  } else {
    flippableObjectsRight.push_back(&obj);
  }
  if (levelFlipType == FlipType::FlipOutOnly || levelFlipType == FlipType::NoFlips)
    obj.enableFlipIn = false;
}

void LevelObjectFlipper::UnregisterFlippableObject(FlippableLevelObject& obj) {
  // Also clears out refs whose objects are gone.
  for (List* list : {&flippableObjectsImmediate, &flippableObjectsRight, &flippableObjectsLeft}) {
    std::erase_if(*list, [&](const auto& ref) { return ref.get() == &obj || !ref; });
  }
}

void LevelObjectFlipper::StartingNewLevelLoad() {
  for (const List* list :
       {&flippableObjectsImmediate, &flippableObjectsRight, &flippableObjectsLeft})
    Each(*list, [](FlippableLevelObject& o) { o.DisablePhysics(); });
}

void LevelObjectFlipper::FlipObjectsOut(float progress) {
  if (!FlipsOut()) return;
  if (progress >= 1) {
    Each(flippableObjectsLeft, LieDown);
    return;
  }
  // With edges 6 and -6, progress 0.25 puts the line at 3 and 0.5 puts it at 0. Left objects
  // registered with x below 0, so they are not tested before the halfway point.
  flipXScrubber = rightEdge + std::clamp(progress, 0.0f, 1.0f) * (leftEdge - rightEdge);
  auto rightOfLine = [this](FlippableLevelObject& o) {
    if (o.transform().position().x > flipXScrubber) LieDown(o);
  };
  Each(flippableObjectsRight, rightOfLine);
  if (progress >= 0.5f) Each(flippableObjectsLeft, rightOfLine);
}

void LevelObjectFlipper::FlipObjectsIn(float progress) {
  if (!FlipsIn()) return;
  // Progress under 1 keeps the line at rightEdge, so only objects beyond it stand up early; 1.5
  // puts it midway, at 0 for the default edges.
  flipXScrubber = rightEdge + std::clamp(progress - 1, 0.0f, 1.0f) * (leftEdge - rightEdge);
  auto rightOfLine = [this](FlippableLevelObject& o) {
    if (o.transform().position().x > flipXScrubber) StandUp(o);
  };
  Each(flippableObjectsRight, rightOfLine);
  Each(flippableObjectsLeft, rightOfLine);
}

void LevelObjectFlipper::FlippingOutBegins() {
  if (!FlipsOut()) return;
  SetShown(false);
  Each(flippableObjectsImmediate, LieDown);
}

void LevelObjectFlipper::FlippingOutDone() {
  if (!FlipsOut()) return;
  Each(flippableObjectsRight, LieDown);
  Each(flippableObjectsLeft, LieDown);
}

void LevelObjectFlipper::FlippingInDone() {
  // NoFlips passes this test, so a level without a sweep still gets its objects up and its
  // enableWhenLoaded objects shown.
  if (levelFlipType == FlipType::FlipOutOnly) return;
  Each(flippableObjectsImmediate, StandUp);
  Each(flippableObjectsRight, StandUp);
  Each(flippableObjectsLeft, StandUp);
  SetShown(true);
}

}  // namespace velbrook::hoistling
