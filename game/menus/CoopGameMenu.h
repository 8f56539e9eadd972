#pragma once

#include <memory>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class AudioSource;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class LocalizedSound;

// The co-op screen: until a level of the first co-op episode is reached, showing it says its
// line on its own voice, and hiding it silences the voice.
class CoopGameMenu : public engine::Behaviour {
 public:
  std::shared_ptr<LocalizedSound> OnEnableSound;
  engine::Ref<engine::AudioSource> voice;

  void OnEnable() override;
  void OnDisable() override;
  static void Describe(engine::TypeDescriber<CoopGameMenu>& d);
};

}  // namespace velbrook::hoistling
