/*
 * Feeds faulty scene data to the loader and checks two things: the exact error texts, and that an
 * object named by the case still exists afterwards. Most faults come from a table whose JSON is
 * parsed in memory and handed to SceneLoader::BuildScene, with the errors gathered in a
 * LoadContext. The last test takes the longer route through a file on disk, the engine's scene
 * manager and an asynchronous load, because there the text is not even JSON.
 */
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/SceneLoader.h"
#include "tests/engine/core/CoreProbe.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// The name becomes part of the gtest test name, so it must be unique and made of letters, digits
// and underscores.
struct BadCase {
  const char* name;
  const char* scene;
  // Compared whole and in order: an extra, missing or reordered message fails the case. With an
  // unknown tag and an unknown layer, the tag error comes first.
  std::vector<std::string> errors;
  // An object that must still be built despite the error.
  const char* survivor;
};

class BadData : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadData, IsReportedWithFileObjectAndFieldWhileTheRestLoads) {
  const BadCase& c = GetParam();
  TestWorld w;
  // No file of this name is read; the string is the prefix of the expected messages.
  LoadContext ctx("bad.scene.json");
  Scene scratch;
  auto json = ParseJson(c.scene);
  ASSERT_TRUE(json) << "the case itself must be JSON";
  auto roots = SceneLoader::BuildScene(*json, scratch, ctx);
  EXPECT_EQ(ctx.errors(), c.errors);
  bool found = false;
  for (GameObject* r : roots) {
    // The match is or-ed in so that later objects do not reset it. The walk has to go below the
    // roots because a survivor can be a child, such as C under A.
    r->VisitTree(true, [&](GameObject& g) {
      found = found || g.name() == c.survivor;
      return true;
    });
  }
  EXPECT_TRUE(found) << c.survivor << " was not built";
  for (GameObject* r : roots) DestroyNow(r);
}

// Messages run from file to object path to field, and an entry in an event list also carries its
// index, as in onPoke[0]. References are quoted as written in the scene, not as resolved. The
// missing prefab is reported under the name its entry gives, /X, and its expected path starts with
// a build-time source folder.
INSTANTIATE_TEST_SUITE_P(
    Files, BadData,
    ::testing::Values(
        BadCase{"UnknownComponentType",
                R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}, {"name": "B"}]})",
                {"bad.scene.json: /A: unknown component type \"Nope\""},
                "B"},
        BadCase{
            "UnknownField",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "cont": 1, "count": 2}]}]})",
            {"bad.scene.json: /A: Probe.cont: Probe has no field \"cont\""},
            "A"},
        BadCase{
            "WrongFieldType",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": "many"}]}]})",
            {"bad.scene.json: /A: Probe.count: expected a number, found \"many\""},
            "A"},
        BadCase{
            "UnknownEnumerationName",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "mood": "Sleepy"}]}]})",
            {"bad.scene.json: /A: Probe.mood: unknown Mood member \"Sleepy\""},
            "A"},
        BadCase{"UnknownTagAndLayer",
                R"({"objects": [{"name": "A", "tag": "Cat", "layer": "sky"}]})",
                {"bad.scene.json: /A: unknown tag \"Cat\"",
                 "bad.scene.json: /A: unknown layer \"sky\""},
                "A"},
        BadCase{
            "UnresolvedReference",
            R"({"objects": [{"name": "A", "children": [{"name": "C", "components": [{"type": "Probe", "other": "ref:../Missing#Probe"}]}]}]})",
            {"bad.scene.json: /A/C: Probe.other: unresolved reference \"ref:../Missing#Probe\": no "
             "object at \"../Missing\""},
            "C"},
        BadCase{
            "ReferenceToAnObjectWithoutTheComponent",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": "ref:/B"}]}, {"name": "B"}]})",
            {"bad.scene.json: /A: Probe.other: unresolved reference \"ref:/B\": \"B\" has no "
             "Probe"},
            "B"},
        BadCase{
            "EventMethodThatDoesNotExist",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onPoke": [{"target": "ref:.#Probe", "method": "Jump"}]}]}]})",
            {"bad.scene.json: /A: Probe.onPoke[0]: Probe has no method \"Jump\""},
            "A"},
        BadCase{
            "EventMethodWithAnotherArgumentType",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onPoke": [{"target": "ref:.#Probe", "method": "SetCount", "arg": "two"}]}]}]})",
            {"bad.scene.json: /A: Probe.onPoke[0]: method \"SetCount\" of Probe takes an integer, "
             "not a string"},
            "A"},
        BadCase{
            "MissingPrefab",
            R"({"objects": [{"prefab": "prefabs/nothing_here", "name": "X"}, {"name": "B"}]})",
            {"bad.scene.json: /X: prefab \"prefabs/nothing_here\" not found (" HOISTLING_SOURCE_DIR
             "/content/prefabs/nothing_here.prefab.json)"},
            "B"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BadData, MalformedJsonIsAnErrorAndTheSceneStillCompletes) {
  TestWorld w;
  std::string dir = w.dataDir();
  std::string file = dir + "/Broken.scene.json";
  // The text breaks off where a value should follow, so parsing cannot succeed.
  ASSERT_TRUE(Files::WriteAllText(file, R"({"objects": [ {"name": )"));
  w.engine().scenes().RegisterSceneFile("Broken", file);
  auto op = w.engine().scenes().LoadSceneAsync("Broken", LoadSceneMode::Additive);
  w.RunFrames(1);
  // A failed load must still count as done, or code waiting for the operation would wait forever.
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  // Only the start of the message is fixed; the parser's own detail follows it.
  EXPECT_TRUE(w.Logged(file + ": malformed JSON: "));
}

}  // namespace
}  // namespace velbrook::test
