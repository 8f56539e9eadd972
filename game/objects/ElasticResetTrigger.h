#pragma once

#include <string>

#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

class ElasticPull;

// Where the launched character lands: once ready, her coming in puts her back in the elastic.
class ElasticResetTrigger : public engine::Behaviour {
 public:
  std::string triggerTag;
  engine::Ref<ElasticPull> elasticPull;
  bool ready = false;

  void MakeReady(float delay);
  void SetNotReady();

  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerStay(engine::Collider2D& other) override;
  static void Describe(engine::TypeDescriber<ElasticResetTrigger>& d);

 private:
  void Check(engine::Collider2D& other);
  engine::Routine ReadyAfter(float delay);

  engine::RoutineHandle wait_;
};

}  // namespace velbrook::hoistling
