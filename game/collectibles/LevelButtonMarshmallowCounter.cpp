/*
 * Counts a level's picked marshmallows against those that exist and shows the result as text, or
 * hides the text for locked levels and levels without marshmallows.
 */
#include "game/collectibles/LevelButtonMarshmallowCounter.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Text.h"
#include "game/persistence/GameProgressManager.h"
#include "game/persistence/PKeys.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

void LevelButtonMarshmallowCounter::Describe(TypeDescriber<LevelButtonMarshmallowCounter>& d) {
  using C = LevelButtonMarshmallowCounter;
  d.Base<Behaviour>()
      .Field("levelName", &C::levelName)
      .Field("locked", &C::locked)
      .Field("CounterText", &C::CounterText)
      .Method("Refresh", &C::Refresh);
}

void LevelButtonMarshmallowCounter::SetLevel(const std::string& level, bool isLocked) {
  levelName = level;
  locked = isLocked;
  Refresh();
}

void LevelButtonMarshmallowCounter::Refresh() {
  // Without a text object there is nothing to update.
  if (!CounterText) return;
  const auto& keys = PKeys::Marshmallows;
  // The bare level name must itself be a key; numbered keys alone do not make the counter appear.
  bool known = std::find(keys.begin(), keys.end(), levelName) != keys.end();
  CounterText->gameObject().SetActive(known && !locked);
  if (!known || locked) return;
  int total = 0, picked = 0;
  for (int i = 0; i < kKeysPerLevel; ++i) {
    std::string key = i == 0 ? levelName : levelName + std::to_string(i);
    auto it = std::find(keys.begin(), keys.end(), key);
    // Gaps are skipped, not taken as the end: with keys for the name, name1 and name3, the total
    // is 3. The key's position also indexes the picked flags, so both lists must keep the same
    // order.
    if (it == keys.end()) continue;
    ++total;
    if (GameProgressManager::MarshmallowsPicked()[size_t(it - keys.begin())]) ++picked;
  }
  CounterText->SetText(std::to_string(picked) + "/" + std::to_string(total));
}

}  // namespace velbrook::hoistling
