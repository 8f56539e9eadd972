#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Collider2D;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class LevelProgressManager;

// Base of every level goal trigger. A trigger reports to the level's progress manager each time
// it fires; the kinds decide when that is.
class ProgressTrigger : public engine::Behaviour {
 public:
  bool TriggerDone = false;
  engine::Event<> OnTriggered;

  void Init(LevelProgressManager* levelProgessManager);
  virtual void Trigger();

  LevelProgressManager* progressManager() const { return levelProgressManager_.get(); }
  engine::Collider2D* Coll();
  engine::Transform& Trans() { return transform(); }

  static void Describe(engine::TypeDescriber<ProgressTrigger>& d);

 protected:
  // Only the kinds are placed in scenes.
  ProgressTrigger() = default;

 private:
  engine::Ref<LevelProgressManager> levelProgressManager_;
  engine::Ref<engine::Collider2D> coll_;
  bool collLookedUp_ = false;
};

}  // namespace velbrook::hoistling
