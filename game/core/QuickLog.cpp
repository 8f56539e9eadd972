/*
 * Shows messages as lines looked up by key. QLog reuses the key's line or gets one from NewLine,
 * which prefers a hidden pooled line over a new copy of the prefab. Clear hides the lines and
 * forgets their keys, which is what makes them free for reuse.
 */
#include "game/core/QuickLog.h"

#include "engine/core/files/Md5.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/reflection/Reflection.h"
#include "game/core/QLogItem.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void QuickLog::Describe(TypeDescriber<QuickLog>& d) {
  d.Base<Behaviour>()
      .Field("qLogItemPrefab", &QuickLog::qLogItemPrefab)
      .Field("content", &QuickLog::content)
      .Method("Clear", &QuickLog::Clear);
}

Color QuickLog::ColorOf(const std::string& key) {
  Md5::Bytes digest = Md5::Digest(key);
  return {digest[0] / 255.0f, digest[1] / 255.0f, digest[2] / 255.0f, 0.2509804f};
}

void QuickLog::QLog(const std::string& key, const std::string& message) {
  QLogItem* line = nullptr;
  // An entry whose line was destroyed counts as missing and gets a new line.
  if (auto found = logItems.find(key); found != logItems.end() && found->second) {
    line = found->second.get();
  } else {
    line = NewLine();
    if (!line) return;
    // The colour goes first, because SetText then raises its alpha to 1 for the flash.
    line->SetColor(ColorOf(key));
    logItems[key] = line;
  }
  line->SetText(message);
}

QLogItem* QuickLog::NewLine() {
  for (const Ref<QLogItem>& pooled : itemPool) {
    if (!pooled || pooled->gameObject().activeSelf()) continue;
    pooled->gameObject().SetActive(true);
    // A reused line moves to the end, where a new copy would appear, instead of keeping its old
    // place.
    pooled->transform().SetAsLastSibling();
    return pooled.get();
  }
  if (!qLogItemPrefab) return nullptr;
  GameObject& copy = Instantiate(*qLogItemPrefab, content ? content.get() : &transform());
  copy.SetActive(true);
  QLogItem* line = copy.GetComponent<QLogItem>();
  if (line) itemPool.emplace_back(line);
  return line;
}

void QuickLog::Clear() {
  StartRoutine(ClearAtEndOfFrame());
}

Routine QuickLog::ClearAtEndOfFrame() {
  co_await wait::EndOfFrame();
  for (auto& [key, line] : logItems)
    if (line) line->gameObject().SetActive(false);
  // Without this a key would still find its hidden line, which another key may take from the pool.
  logItems.clear();
}

}  // namespace velbrook::hoistling
