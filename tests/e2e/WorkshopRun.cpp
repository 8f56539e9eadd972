/*
 * Helpers for the workshop tests: they run a scene from its recorded solution, then read back what
 * the run left in its data folder. RunWorkshopScene comes first, since the screenshot and the
 * report exist once it has returned. LevelAfter needs no run, as it takes the order of levels from
 * the menu scene in the source tree.
 */
#include "tests/e2e/WorkshopRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/files/Files.h"

namespace velbrook::test {

using engine::Json;

ProgramOutput RunWorkshopScene(const std::string& scene, const std::string& dir,
                               const std::string& collectibles, int shotFrame) {
  // Empty text writes no file at all, which is how a test plays the scene without a save file.
  if (!collectibles.empty()) {
    EXPECT_TRUE(engine::Files::WriteAllText(dir + "/collectibleSaveObject.json", collectibles));
  }
  std::string solution =
      std::string(HOISTLING_SOURCE_DIR) + "/tests/e2e/solutions/" + scene + ".json";
  return RunProgram("--headless --log --seconds 34 --scene " + scene + " --data-dir " + dir +
                    " --script " + solution + " --report " + dir + "/report.json" +
                    " --screenshot-every " + std::to_string(shotFrame) + " --screenshot-dir " +
                    dir);
}

std::shared_ptr<engine::Bitmap> WorkshopShot(const std::string& dir, int frame) {
  char name[32];
  // The number is padded to six digits, so frame 1140 is read from "/frame_001140.png".
  std::snprintf(name, sizeof name, "/frame_%06d.png", frame);
  std::string error;
  auto shot = engine::Bitmap::LoadPng(dir + name, error);
  EXPECT_TRUE(shot) << error;
  return shot;
}

int PixelsNear(const engine::Bitmap& frame, engine::Color32 colour) {
  int count = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      engine::Color32 p = frame.GetPixel(x, y);
      // Alpha is not compared. A red of 230 takes in 224 to 236.
      if (std::abs(p.r - colour.r) <= 6 && std::abs(p.g - colour.g) <= 6 &&
          std::abs(p.b - colour.b) <= 6)
        ++count;
    }
  }
  return count;
}

namespace {

// The level list holding `scene`, anywhere under `node`.
const Json* ListWith(const Json& node, const std::string& scene) {
  if (node.is_array()) {
    for (const Json& item : node) {
      // The array is returned and not the entry, because LevelAfter has to step on to the
      // neighbour. An entry must be known to be an object before value() is called, which throws
      // on other kinds.
      if (item.is_object() && item.value("scene", "") == scene) return &node;
      if (const Json* found = ListWith(item, scene)) return found;
    }
  }
  if (!node.is_object()) return nullptr;
  for (const auto& [key, value] : node.items()) {
    if (const Json* found = ListWith(value, scene)) return found;
  }
  return nullptr;
}

}  // namespace

std::string LevelAfter(const std::string& scene) {
  Json menu =
      ReadJson(std::string(HOISTLING_SOURCE_DIR) + "/content/scenes/MenuGUIMobile.scene.json");
  const Json* list = ListWith(menu, scene);
  EXPECT_TRUE(list) << scene << " is in no level list";
  // EXPECT_TRUE records the failure but does not leave the function, so a null list has to be
  // turned away here.
  if (!list) return "";
  // Stopping one short keeps i + 1 inside the list, and the last level falls through to "".
  // Written as i + 1 < size, the test also holds for an empty list, where size - 1 would wrap
  // round.
  for (size_t i = 0; i + 1 < list->size(); ++i) {
    if ((*list)[i].value("scene", "") == scene) return (*list)[i + 1].value("scene", "");
  }
  return "";
}

std::vector<std::string> SoundsStarted(const Json& report) {
  std::vector<std::string> clips;
  // A report without "sounds" gives an empty list instead of throwing.
  for (const Json& sound : report.value("sounds", Json::array()))
    clips.push_back(sound.value("clip", ""));
  return clips;
}

}  // namespace velbrook::test
