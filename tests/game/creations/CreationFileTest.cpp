/*
 * Checks how a build's record of parallel arrays becomes JSON text and a file, and how it is read
 * back. The caller of Parse or Load names the arrays it cannot do without; Parse explains a
 * refusal in its problem text, while Load also moves an unusable file out of the way. The file
 * tests redirect the process-wide data path to a temporary folder and reset it at their end.
 */
#include <gtest/gtest.h>

#include "engine/core/files/Files.h"
#include "engine/core/files/Paths.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/reflection/JsonUtility.h"
#include "game/creations/CreationFile.h"
#include "tests/support/TempFolder.h"

namespace velbrook::hoistling {
namespace {

using engine::Json;

// A reader that needs only the part names asks for this list; one that also places and sorts the
// parts asks for the next one.
const std::vector<std::string> kNames = {"attachedObjects"};
const std::vector<std::string> kPlaced = {"attachedObjects", "objectPositionsX", "objectPositionsY",
                                          "objectPositionsZ", "sortingOrders"};

// Only seven of the arrays are filled. The rest stay empty, so the tests also see how unused
// arrays are written.
CreationAttachments TwoParts() {
  CreationAttachments r;
  r.attachedObjects = {"scrap_body", "scrap_arm"};
  r.objectPositionsX = {0.5f, -1.25f};
  r.objectPositionsY = {2, 3};
  r.objectPositionsZ = {0, 0};
  r.sortingOrders = {10, 12};
  r.connectedBodyNames = {"RootJoint", "scrap_body"};
  r.subParents = {"", ""};
  return r;
}

TEST(CreationFileTest, WritesAllNineteenKeysInTheRecordsOrderAsFlatArrays) {
  Json j = Json::parse(engine::JsonUtility::ToJson(TwoParts()));
  // The expected order is not alphabetical, so this check needs a Json type that keeps keys in the
  // order they were written.
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) {
    keys.push_back(it.key());
    EXPECT_TRUE(it.value().is_array()) << it.key();
  }
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "attachedObjects", "objectPositionsX", "objectRotationsX", "objectScalesX",
                      "objectPositionsY", "objectRotationsY", "objectScalesY", "objectPositionsZ",
                      "objectRotationsZ", "objectScalesZ", "sortingOrders", "connectedBodyNames",
                      "anchorPositionsX", "anchorPositionsY", "connectedAnchorPositionsX",
                      "connectedAnchorPositionsY", "currentConnectedHingeName", "subParents",
                      "sortingNumbers"}));
  // An unfilled array is written as [] and not left out, while two empty strings stay two entries,
  // which keeps the array in step with the parts.
  EXPECT_EQ(j["objectRotationsX"], Json::array());
  EXPECT_EQ(j["subParents"], Json({"", ""}));
}

TEST(CreationFileTest, ReadsBackWhatItWrote) {
  std::string problem;
  auto back = CreationFile::Parse(engine::JsonUtility::ToJson(TwoParts()), kPlaced, problem);
  ASSERT_TRUE(back) << problem;
  EXPECT_EQ(back->attachedObjects, TwoParts().attachedObjects);
  EXPECT_EQ(back->objectPositionsX, TwoParts().objectPositionsX);
  EXPECT_EQ(back->sortingOrders, TwoParts().sortingOrders);
  EXPECT_EQ(back->connectedBodyNames, TwoParts().connectedBodyNames);
  EXPECT_EQ(back->subParents, TwoParts().subParents);
}

TEST(CreationFileTest, UsableOnlyWithEveryNeededArrayLongEnough) {
  struct Case {
    const char* text;
    const std::vector<std::string>* needed;
    const char* problem;  // nullptr: usable
  };
  // A needed array must be present even when there are no parts, and must have an entry for each
  // part. Type is checked beyond the needed list: text in "objectPositionsX" is refused although
  // only the names were asked for. Unknown keys do no harm.
  const Case cases[] = {
      {R"({"attachedObjects":[]})", &kPlaced, "\"objectPositionsX\" is missing"},
      {R"({"attachedObjects":[],"objectPositionsX":[],"objectPositionsY":[],)"
       R"("objectPositionsZ":[],"sortingOrders":[]})",
       &kPlaced, nullptr},
      {R"({"attachedObjects":["a","b"],"objectPositionsX":[1,2],"objectPositionsY":[2],)"
       R"("objectPositionsZ":[0,0],"sortingOrders":[1,2]})",
       &kPlaced, "\"objectPositionsY\" has 1 entries for 2 parts"},
      {R"({"attachedObjects":["a"],"objectPositionsX":["1"]})", &kNames,
       "\"objectPositionsX\" holds string where numbers belong"},
      {R"({"attachedObjects":"a"})", &kNames, "\"attachedObjects\" is not an array"},
      {R"({"attachedObjects":["a"],"sortingOrd)", &kNames, "it is not JSON"},
      {R"(["a"])", &kNames, "it is not a JSON object"},
      {R"({"attachedObjects":["a"],"unknownKey":7})", &kNames, nullptr},
  };
  for (const Case& c : cases) {
    std::string problem;
    auto record = CreationFile::Parse(c.text, *c.needed, problem);
    if (!c.problem) {
      EXPECT_TRUE(record) << c.text << ": " << problem;
      continue;
    }
    EXPECT_FALSE(record) << c.text;
    // The expected text may be just a piece of the message, so the wording around it can change.
    EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << ": " << problem;
  }
}

TEST(CreationFileTest, NumbersOfAnyFormAreRead) {
  std::string problem;
  // A whole number fills a float array and 3.0 fills an int array: the test is on being a number,
  // not on how it is spelled.
  auto record = CreationFile::Parse(
      R"({"attachedObjects":["a"],"objectPositionsX":[1e0],"objectPositionsY":[2],)"
      R"("objectPositionsZ":[-0.5],"sortingOrders":[3.0]})",
      kPlaced, problem);
  ASSERT_TRUE(record) << problem;
  EXPECT_EQ(record->objectPositionsX, std::vector<float>{1});
  EXPECT_EQ(record->objectPositionsY, std::vector<float>{2});
  EXPECT_EQ(record->sortingOrders, std::vector<int>{3});
}

// A truncated or broken file is not lost: it is kept aside and the next save starts afresh.
TEST(CreationFileTest, AnUnusableFileIsKeptAsideAndAMissingOneIsNothing) {
  test::TempFolder folder;
  engine::Paths::SetPersistentDataPath(folder.Path());
  const std::string path = CreationFile::Path(CreationFile::kIntercom);
  // With no file there is nothing to keep aside, so a first start must not leave a ".corrupt" file
  // behind.
  EXPECT_FALSE(CreationFile::Load(CreationFile::kIntercom, kNames));
  EXPECT_FALSE(engine::Files::Exists(path + ".corrupt"));

  const std::string truncated = R"({"attachedObjects":["a","b"],"objectPosi)";
  ASSERT_TRUE(engine::Files::WriteAllText(path, truncated));
  EXPECT_FALSE(CreationFile::Load(CreationFile::kIntercom, kNames));
  // The bad file is moved, not copied: its old path is free again, and the bytes under the new
  // name are unchanged, so the build could still be recovered by hand.
  EXPECT_FALSE(engine::Files::Exists(path));
  EXPECT_EQ(engine::Files::ReadAllText(path + ".corrupt").value_or(""), truncated);

  // Saving and loading on the same path must work again right after the bad file was moved.
  ASSERT_TRUE(CreationFile::Save(CreationFile::kIntercom, TwoParts()));
  auto loaded = CreationFile::Load(CreationFile::kIntercom, kPlaced);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->attachedObjects, TwoParts().attachedObjects);
  engine::Paths::SetPersistentDataPath("");
}

TEST(CreationFileTest, AFailedWriteIsReportedAsAFailure) {
  test::TempFolder folder;
  // The data folder's place is taken by a file, so nothing can be written under it.
  ASSERT_TRUE(engine::Files::WriteAllText(folder.Path() + "/blocker", ""));
  // A path below a regular file cannot be created, which makes the write fail without touching
  // permissions.
  engine::Paths::SetPersistentDataPath(folder.Path() + "/blocker");
  EXPECT_FALSE(CreationFile::Save(CreationFile::kStory, TwoParts()));
  engine::Paths::SetPersistentDataPath("");
}

}  // namespace
}  // namespace velbrook::hoistling
