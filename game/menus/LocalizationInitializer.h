#pragma once

#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// Applies the stored language to the localization when its scene starts.
class LocalizationInitializer : public engine::Behaviour {
 public:
  void OnStart() override;
};

}  // namespace velbrook::hoistling
