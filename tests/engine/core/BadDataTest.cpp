/*
 * Feeds faulty scene data to the loader and checks that each fault is reported precisely without
 * taking down more than it must. Faults inside well-formed JSON go straight to the scene builder
 * with a load context that collects the errors, and the other objects must still be built. Text
 * that cannot be parsed is written to a file and loaded through the scene manager, where the load
 * operation must finish as failed and log the file's name.
 */
#include <gtest/gtest.h>

#include "engine/core/files/Files.h"
#include "engine/core/loop/SceneLoader.h"
#include "engine/core/reflection/Json.h"
#include "tests/engine/core/CoreProbe.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// One scene and what its loading must give. The errors are compared as a whole list, so their
// order, wording and number matter, and an extra follow-up error fails the case.
struct BadCase {
  const char* name;
  const char* scene;
  std::vector<std::string> errors;
  // An object that must still be built despite the error.
  const char* survivor;
};

class BadData : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadData, IsReportedWithFileObjectAndFieldWhileTheRestLoads) {
  const BadCase& c = GetParam();
  TestWorld w{TestWorldOptions{.modules = {RegisterCoreProbes}}};
  // The name given here is the prefix of each expected message.
  LoadContext ctx("bad.scene.json");
  Scene scratch;
  auto json = ParseJson(c.scene);
  // Stops here on a typing mistake in a case, which would otherwise look like a loader fault.
  ASSERT_TRUE(json) << "the case itself must be JSON";
  auto roots = SceneLoader::BuildScene(*json, scratch, ctx);
  EXPECT_EQ(ctx.errors(), c.errors);
  bool found = false;
  for (GameObject* r : roots) {
    r->VisitTree(true, [&](GameObject& g) {
      // Keeps an earlier hit while the visit goes on through the other objects and roots.
      found = found || g.name() == c.survivor;
      return true;
    });
  }
  EXPECT_TRUE(found) << c.survivor << " was not built";
  // The roots are destroyed by hand while the world and the scratch scene still exist.
  for (GameObject* r : roots) DestroyNow(r);
}

// The numbers are chosen so that a silent narrowing would look plausible: 4294967296 is 2^32 and
// would wrap to 0 in 32 bits, and 4294967297 to 1. Likewise 1e39 and -1e300 fit a double but not a
// float. Where a case has two faults, both must be reported, so the first must not end the
// object's loading. The missing prefab's path is built from the source directory macro, so the
// expected text follows the place of the checkout. Each name becomes part of a test name and may
// hold only letters, digits and underscores.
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
        BadCase{"FractionBeyondAnInt",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 1e10}]}]})",
                {"bad.scene.json: /A: Probe.count: 10000000000.0 is out of range (-2147483648 to "
                 "2147483647)"},
                "A"},
        BadCase{
            "WholeNumberBeyondAnInt",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "numbers": [1, 4294967296]}]}]})",
            {"bad.scene.json: /A: Probe.numbers[1]: 4294967296 is out of range (-2147483648 to "
             "2147483647)"},
            "A"},
        BadCase{
            "NumberBeyondAFloat",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": -1e300}]}]})",
            {"bad.scene.json: /A: Probe.speed: -1e+300 is out of range (-3.4028235e+38 to "
             "3.4028235e+38)"},
            "A"},
        BadCase{
            "EnumerationNumberBeyondItsType",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "mood": 4294967297}]}]})",
            {"bad.scene.json: /A: Probe.mood: 4294967297 is out of range (-2147483648 to "
             "2147483647)"},
            "A"},
        BadCase{"PositionAndLayerBeyondTheirTypes",
                R"({"objects": [{"name": "A", "layer": 4294967296, "position": [1e39, 0]}]})",
                {"bad.scene.json: /A: unknown layer 4294967296",
                 "bad.scene.json: /A: position: expected a number in a float's range, found "
                 "1e+39"},
                "A"},
        BadCase{
            "EventArgumentsBeyondTheirTypes",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onPoke": [{"target": "ref:.#Probe", "method": "SetCount", "arg": 4294967296}, {"target": "ref:.#Probe", "method": "SetSpeed", "arg": 1e300}]}]}]})",
            {"bad.scene.json: /A: Probe.onPoke[0]: 4294967296 is out of range (-2147483648 to "
             "2147483647)",
             "bad.scene.json: /A: Probe.onPoke[1]: 1e+300 is out of range (-3.4028235e+38 to "
             "3.4028235e+38)"},
            "A"},
        BadCase{
            "MissingPrefab",
            R"({"objects": [{"prefab": "prefabs/nothing_here", "name": "X"}, {"name": "B"}]})",
            {"bad.scene.json: /X: prefab \"prefabs/nothing_here\" not found (" HOISTLING_SOURCE_DIR
             "/content/prefabs/nothing_here.prefab.json)"},
            "B"}),
    [](const auto& info) { return std::string(info.param.name); });

// The text breaks off where the value of a name should follow. The operation has to end as done
// and failed together, or code waiting for it would wait forever.
TEST(BadData, MalformedJsonIsAnErrorAndTheSceneStillCompletes) {
  TestWorld w{TestWorldOptions{.modules = {RegisterCoreProbes}}};
  std::string dir = w.dataDir();
  std::string file = dir + "/Broken.scene.json";
  ASSERT_TRUE(Files::WriteAllText(file, R"({"objects": [ {"name": )"));
  w.engine().scenes().RegisterSceneFile("Broken", file);
  auto op = w.engine().scenes().LoadSceneAsync("Broken", LoadSceneMode::Additive);
  w.RunFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  // The expected text stops at the colon, leaving the parser's own detail open.
  EXPECT_TRUE(w.Logged(file + ": malformed JSON: "));
}

// A scene nested deeper than objects may nest is cut off there with one error; the rest loads.
TEST(BadData, ObjectsNestedTooDeeplyAreCutOffWithAnError) {
  TestWorld w{TestWorldOptions{.modules = {RegisterCoreProbes}}};
  std::string scene = R"({"objects": [{"name": "Top", "children": [)";
  // 80 objects inside Top make 81 levels, 17 more than the 64 allowed. The second loop closes them
  // again, and the last piece closes Top and adds a sibling that must survive.
  for (int i = 0; i < 80; ++i) scene += R"({"name": "L", "children": [)";
  for (int i = 0; i < 80; ++i) scene += "]}";
  scene += R"(]}, {"name": "Next"}]})";
  LoadContext ctx("deep.scene.json");
  Scene scratch;
  auto roots = SceneLoader::BuildScene(ParseJson(scene).value(), scratch, ctx);
  ASSERT_EQ(roots.size(), 2u);
  // One error for the whole cut-off branch, not one for each level that is dropped.
  ASSERT_EQ(ctx.errors().size(), 1u);
  EXPECT_NE(ctx.errors()[0].find("objects nest more than 64 levels deep"), std::string::npos)
      << ctx.errors()[0];
  int depth = 0;
  // Counts steps down from Top and not objects, so 64 levels give 63.
  for (Transform* t = &roots[0]->transform(); t->childCount() > 0; t = t->GetChild(0)) ++depth;
  EXPECT_EQ(depth, 63);
  for (GameObject* r : roots) DestroyNow(r);
}

// The text is an owned string because one case builds its text at run time.
struct UnreadableCase {
  const char* name;
  std::string text;
};

class UnreadableScene : public ::testing::TestWithParam<UnreadableCase> {};

// Unlike the cases above, nothing of these scenes can be built, as the parser already refuses the
// text.
TEST_P(UnreadableScene, FailsTheLoadWithAnErrorAndTheGameGoesOn) {
  TestWorld w{TestWorldOptions{.modules = {RegisterCoreProbes}}};
  std::string file = w.dataDir() + "/Unreadable.scene.json";
  ASSERT_TRUE(Files::WriteAllText(file, GetParam().text));
  w.engine().scenes().RegisterSceneFile("Unreadable", file);
  auto op = w.engine().scenes().LoadSceneAsync("Unreadable", LoadSceneMode::Additive);
  w.RunFrames(2);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_TRUE(w.Logged(file + ": malformed JSON: "));
}

// 1e400 is beyond even a double, whose limit is about 1.8e308, so it fails in parsing, while the
// 1e39 above is parsed and fails at its field. The 20000 brackets are balanced, so their depth is
// the reason for refusal; a parser recursing without a limit could exhaust the stack on them.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableScene,
    ::testing::Values(UnreadableCase{"NumberBeyondADouble",
                                     R"({"objects": [{"name": "A", "position": [1e400, 0]}]})"},
                      UnreadableCase{"NestedTooDeeply",
                                     std::string(20000, '[') + std::string(20000, ']')}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velbrook::test
