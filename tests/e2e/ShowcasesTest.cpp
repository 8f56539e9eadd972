/*
 * Puts a creation file into a fresh data folder, runs a showcase scene headless on it and checks
 * what the program made of the file. The story test reads the played sounds and the closing scene
 * from the JSON report, while the placed builds are checked through lines in the program's log. A
 * last test feeds in a file cut short and expects it to be set aside. The creation file must be
 * written before the run starts, under the name that showcase loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/files/Files.h"
#include "engine/core/reflection/Json.h"
#include "tests/e2e/LevelRun.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

using engine::Json;

// A creation file as a workshop saves it: the names and, for placed builds, the places.
std::string CreationFile(const std::vector<std::string>& names, bool placed) {
  Json j = Json::object();
  // Every key gets an array even when nothing is put in it, so the file keeps its full set of
  // keys. The joint, anchor, parent and sortingNumbers arrays stay empty in both kinds of file.
  for (const char* key :
       {"attachedObjects", "objectPositionsX", "objectRotationsX", "objectScalesX",
        "objectPositionsY", "objectRotationsY", "objectScalesY", "objectPositionsZ",
        "objectRotationsZ", "objectScalesZ", "sortingOrders", "connectedBodyNames",
        "anchorPositionsX", "anchorPositionsY", "connectedAnchorPositionsX",
        "connectedAnchorPositionsY", "currentConnectedHingeName", "subParents", "sortingNumbers"})
    j[key] = Json::array();
  for (size_t i = 0; i < names.size(); ++i) {
    j["attachedObjects"].push_back(names[i]);
    if (!placed) continue;
    // Entry i of each filled array belongs to name i, so they must grow together. The third part,
    // i = 2, gets 1.6 for its position and rotation on each axis, scale 1 and sorting order 2,
    // which sets the parts apart from one another.
    for (const char* key : {"objectPositionsX", "objectPositionsY", "objectPositionsZ",
                            "objectRotationsX", "objectRotationsY", "objectRotationsZ"})
      j[key].push_back(0.8 * double(i));
    for (const char* key : {"objectScalesX", "objectScalesY", "objectScalesZ"}) j[key].push_back(1);
    j["sortingOrders"].push_back(int(i));
  }
  return j.dump();
}

// The report is written into the data folder, so a caller can read it from there once the run has
// ended. The output returned holds the log lines the tests search.
ProgramOutput RunShowcase(const std::string& scene, const std::string& dir, int seconds) {
  return RunProgram("--headless --log --seconds " + std::to_string(seconds) + " --scene " + scene +
                    " --data-dir " + dir + " --report " + dir + "/report.json");
}

// The story is told with the lines of the items the child put in, in the order of the file,
// each after its piece of the story, and the scene then closes back to the menu.
TEST(Showcases, TheStoryIsToldWithTheLinesOfTheChosenItems) {
  // The file lists four items without places, so the expected telling is eight clips: a numbered
  // piece, then the item at that position in the file.
  TempFolder folder;
  const std::string& dir = folder.Path();
  ASSERT_TRUE(engine::Files::WriteAllText(
      dir + "/story_creation.json",
      CreationFile({"story_key", "story_lamp", "story_book", "story_crown"}, false)));
  ProgramOutput run = RunShowcase("E03_201_StoryShowcase", dir, 40);
  ASSERT_EQ(run.status, 0) << run.output;
  Json report = ReadJson(dir + "/report.json");
  std::vector<std::string> told;
  // Keeps the clips whose name starts with either spelling of the prefix and skips other sounds.
  // Comparing the whole list then catches a missing, repeated or misplaced line, not just an
  // absent one.
  for (const Json& sound : report.value("sounds", Json::array())) {
    std::string clip = sound.value("clip", "");
    if (clip.rfind("Story_", 0) == 0 || clip.rfind("story_", 0) == 0) told.push_back(clip);
  }
  EXPECT_EQ(told, (std::vector<std::string>{"Story_Piece_1", "story_key", "Story_Piece_2",
                                            "story_lamp", "Story_Piece_3", "story_book",
                                            "Story_Piece_4", "story_crown"}));
  EXPECT_EQ(report.value("activeScene", ""), "mainScene") << "the scene did not close";
}

struct PlacedCase {
  const char* scene;
  // The file name inside the data folder; each showcase has its own.
  const char* file;
  std::vector<std::string> names;
  // Pieces of log text that must each turn up somewhere in the output; their order is not checked.
  std::vector<std::string> shown;
};

// Carries the case as its parameter, so one test body serves both showcases.
class PlacedShowcase : public testing::TestWithParam<PlacedCase> {};

// Each saved part is shown from its template, an item saved twice as a copy too.
TEST_P(PlacedShowcase, ShowsTheSavedParts) {
  const PlacedCase& c = GetParam();
  TempFolder folder;
  ASSERT_TRUE(
      engine::Files::WriteAllText(folder.Path() + "/" + c.file, CreationFile(c.names, true)));
  ProgramOutput run = RunShowcase(c.scene, folder.Path(), 3);
  ASSERT_EQ(run.status, 0) << run.output;
  for (const std::string& line : c.shown)
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

// The intercom case saves intercom_dial twice, and the second one is expected in the log under the
// name intercom_dial(Clone). The spaceship case has no repeats, so it expects just the saved
// names.
INSTANTIATE_TEST_SUITE_P(
    Files, PlacedShowcase,
    testing::Values(PlacedCase{"E02_201_IntercomShowcase",
                               "intercom_creation.json",
                               {"intercom_dial", "intercom_speaker", "intercom_dial"},
                               {"Intercom shows intercom_dial", "Intercom shows intercom_speaker",
                                "Intercom shows intercom_dial(Clone)"}},
                    PlacedCase{"E04_201_SpaceshipShowcase",
                               "spaceShip_creation.json",
                               {"ship_nose", "ship_wing"},
                               {"SpaceShip shows ship_nose", "SpaceShip shows ship_wing"}}),
    [](const testing::TestParamInfo<PlacedCase>& info) {
      // The episode prefix, E02 or E04, names the case. These names must differ within the suite,
      // so a second case from the same episode would need a longer one.
      return std::string(info.param.scene).substr(0, 3);
    });

// A broken intercom file is kept aside and the ready-made intercom stands in for it.
TEST(Showcases, ABrokenIntercomFileGivesTheReadyMadeIntercom) {
  // The text breaks off inside its second key, after a complete attachedObjects list. Expecting no
  // "Intercom shows" line at all therefore also rules out that the readable first part was used.
  TempFolder folder;
  const std::string path = folder.Path() + "/intercom_creation.json";
  ASSERT_TRUE(engine::Files::WriteAllText(path, R"({"attachedObjects":["intercom_dial"],"obj)"));
  ProgramOutput run = RunShowcase("E02_201_IntercomShowcase", folder.Path(), 3);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(engine::Files::Exists(path + ".corrupt"));
  EXPECT_EQ(run.output.find("Intercom shows"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace velbrook::test
