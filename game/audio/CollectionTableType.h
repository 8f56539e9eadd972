#pragma once

#include "engine/core/reflection/Enum.h"

namespace velbrook::hoistling {

// The speech table an authored line was set up from; it has no effect when the game runs.
enum class CollectionTableType {
  PLEASE_SELECT = 0,
  Speak_Solo_E1 = 1,
  Speak_Solo_E2 = 2,
  Speak_Solo_E3 = 3,
  Speak_Solo_E4 = 4,
  Speak_Coop_E5 = 5,
  Speak_Coop_E6 = 6,
  Speak_Coop_E7 = 7,
  Speak_General = 8,
  Speak_Coop_General = 9,
  Speak_Uncategorized = 10,
  Name_based = 11,
};
VELBROOK_ENUM(CollectionTableType, PLEASE_SELECT, Speak_Solo_E1, Speak_Solo_E2, Speak_Solo_E3,
              Speak_Solo_E4, Speak_Coop_E5, Speak_Coop_E6, Speak_Coop_E7, Speak_General,
              Speak_Coop_General, Speak_Uncategorized, Name_based)

}  // namespace velbrook::hoistling
