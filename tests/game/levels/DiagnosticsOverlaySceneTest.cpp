#include <gtest/gtest.h>

#include <memory>

#include "engine/core/files/Assets.h"
#include "engine/core/loop/SceneLoader.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/QLogItem.h"
#include "game/core/QuickLog.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::QLogItem;
using hoistling::QuickLog;

float Top(const QLogItem& line) {
  return dynamic_cast<const RectTransform&>(line.transform()).anchoredPosition().y;
}

// The game's diagnostics overlay: each key logged gets its own line, one under the other in the
// order the keys came; a key logged again rewrites its line where it stands.
TEST(DiagnosticsOverlaySceneTest, EachKeyKeepsItsLineAndTheLinesStackDown) {
  GameTestWorld w;
  auto prefab = Assets::Load<Prefab>("prefabs/diagnostics");
  ASSERT_TRUE(prefab && prefab->root());
  GameObject& overlay = Instantiate(*prefab->root());
  w.RunFrames(1);
  QuickLog* log = overlay.GetComponentInChildren<QuickLog>();
  ASSERT_NE(log, nullptr);
  log->QLog("fps", "60");
  log->QLog("hook", "open");
  log->QLog("fps", "59");
  w.RunFrames(1);

  ASSERT_TRUE(log->logItems["fps"] && log->logItems["hook"]);
  const QLogItem& fps = *log->logItems["fps"];
  const QLogItem& hook = *log->logItems["hook"];
  EXPECT_EQ(fps.logText->text(), "59");
  EXPECT_EQ(hook.logText->text(), "open");
  EXPECT_GT(Top(fps), Top(hook)) << "the first key's line is above";
  EXPECT_NE(fps.bgImage->color.r, hook.bgImage->color.r);
}

}  // namespace
}  // namespace velbrook::test
