/*
 * Tests the on-screen quick log, where each key owns one line that later values overwrite. Overlay
 * builds the parts by hand: a line prefab with text and background, a content parent and the log
 * that clones lines into it. Lines live in a pool that outlasts the key table, and the tests
 * compare the two.
 */
#include <gtest/gtest.h>

#include "engine/core/files/Md5.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/QLogItem.h"
#include "game/core/QuickLog.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::QLogItem;
using hoistling::QuickLog;

struct Overlay {
  GameTestWorld w;
  QuickLog* log = nullptr;
  Overlay() {
    log = &w.CreateWith<QuickLog>("QuickLog");
    GameObject& line = w.Create("Line");
    auto& item = line.AddComponent<QLogItem>();
    item.logText = &line.AddComponent<Text>();
    item.bgImage = &w.Create("Bg", &line).AddComponent<Image>();
    // The template is switched off so that it does not show as a line itself.
    line.SetActive(false);
    log->qLogItemPrefab = &line;
    log->content = &w.Create("Content").transform();
    w.RunFrames(1);
  }
};

TEST(QuickLog, AKeyUsedBeforeUpdatesItsLineInPlaceAndFlashesIt) {
  Overlay o;
  o.log->QLog("speed", "1");
  o.log->QLog("height", "2");
  // Thirty frames let the line fade, so the later return to full alpha can be seen.
  o.w.RunFrames(30);
  QLogItem* speed = o.log->logItems["speed"].get();
  ASSERT_NE(speed, nullptr);
  EXPECT_LT(speed->color.a, 1);
  o.log->QLog("speed", "3");
  EXPECT_EQ(o.log->logItems["speed"].get(), speed);
  EXPECT_EQ(o.log->itemPool.size(), 2u);
  EXPECT_EQ(speed->logText->text(), "3");
  EXPECT_FLOAT_EQ(speed->color.a, 1) << "a change flashes the line";
  // The colour comes from the key's MD5 digest, with byte 0 as red and byte 2 as blue, so a key
  // keeps its colour.
  Md5::Bytes digest = Md5::Digest("speed");
  EXPECT_FLOAT_EQ(speed->color.r, digest[0] / 255.0f);
  EXPECT_FLOAT_EQ(speed->color.b, digest[2] / 255.0f);
}

TEST(QuickLog, ClearedLinesAreReusedByTheNextKeys) {
  Overlay o;
  o.log->QLog("a", "1");
  o.log->Clear();
  o.w.RunFrames(1);
  EXPECT_TRUE(o.log->logItems.empty());
  o.log->QLog("b", "2");
  EXPECT_EQ(o.log->itemPool.size(), 1u) << "the hidden line came back for the new key";
  EXPECT_TRUE(o.log->logItems["b"]->gameObject().activeSelf());
}

}  // namespace
}  // namespace velbrook::test
