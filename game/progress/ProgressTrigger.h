#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class Collider2D;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

using namespace velbrook::engine;

class LevelProgressManager;

// Base of every level goal trigger. A trigger reports to the level's progress manager each time
// it fires; the kinds decide when that is.
class ProgressTrigger : public Behaviour {
 public:
  bool TriggerDone = false;
  Event<> OnTriggered;

  void Init(LevelProgressManager* levelProgessManager);
  virtual void Trigger();

  LevelProgressManager* progressManager() const { return levelProgressManager_.get(); }
  Collider2D* Coll();
  Transform& Trans() { return transform(); }

  static void Describe(TypeDescriber<ProgressTrigger>& d);

 protected:
  // Only the kinds are placed in scenes.
  ProgressTrigger() = default;

 private:
  Ref<LevelProgressManager> levelProgressManager_;
  Ref<Collider2D> coll_;
  bool collLookedUp_ = false;
};

}  // namespace velbrook::hoistling
