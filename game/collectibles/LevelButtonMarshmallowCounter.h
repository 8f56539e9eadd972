#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Text;
}

namespace velbrook::hoistling {

// "picked/total" of a level's marshmallows on its button in the level chooser. The button hands
// over its level and whether it is locked (SetLevel) and asks for Refresh when it changes.
class LevelButtonMarshmallowCounter : public engine::Behaviour {
 public:
  // How many marshmallow keys a level may have: its name, then its name + "1" ... + "5".
  static constexpr int kKeysPerLevel = 6;

  std::string levelName;
  bool locked = false;
  engine::Ref<engine::Text> CounterText;

  void SetLevel(const std::string& level, bool isLocked);
  void Refresh();

  void OnStart() override { Refresh(); }
  void OnEnable() override { Refresh(); }
  static void Describe(engine::TypeDescriber<LevelButtonMarshmallowCounter>& d);
};

}  // namespace velbrook::hoistling
