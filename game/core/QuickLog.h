#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/loop/Routine.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "game/core/Singleton.h"

namespace velbrook::hoistling {

class QLogItem;

// A developer overlay of keyed lines: each key keeps one line, coloured from the key, that
// flashes whenever its text changes.
class QuickLog : public Singleton<QuickLog> {
 public:
  engine::Ref<engine::GameObject> qLogItemPrefab;
  std::map<std::string, engine::Ref<QLogItem>> logItems;
  engine::Ref<engine::Transform> content;
  std::vector<engine::Ref<QLogItem>> itemPool;

  void QLog(const std::string& key, const std::string& message);
  // Hides every line at the end of the frame; the lines stay pooled.
  void Clear();
  // The background of a key's line: three bytes of the key's MD5, a quarter opaque.
  static engine::Color ColorOf(const std::string& key);

  static void Describe(engine::TypeDescriber<QuickLog>& d);

 private:
  QLogItem* NewLine();
  engine::Routine ClearAtEndOfFrame();
};

}  // namespace velbrook::hoistling
