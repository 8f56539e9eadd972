/*
 * Loads damaged asset and prefab files and checks both the wording of the error and what survives.
 * The asset half writes one bad text into a TestWorld's data folder and loads it as a ProbeAsset.
 * The prefab half fills a content folder of its own, points Paths at it and builds a small scene
 * around one bad prefab. Text that cannot be parsed yields no asset, while a value that does not
 * fit its field costs only that field.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/files/Assets.h"
#include "engine/core/files/Files.h"
#include "engine/core/files/Paths.h"
#include "engine/core/loop/SceneLoader.h"
#include "engine/core/reflection/Json.h"
#include "tests/engine/core/CoreProbe.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// One damaged file. The name becomes part of the test's name, so it has to be unique and may hold
// only letters, digits and underscores.
struct BadFile {
  const char* name;
  std::string text;
  // Logged after the file's path.
  std::string error;
  // Whether the asset still loads, with the bad field left at its default.
  bool loads;
};

class BadDataAsset : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadDataAsset, IsAnErrorNamingTheFileAndTheField) {
  const BadFile& c = GetParam();
  TestWorld w{TestWorldOptions{.modules = {RegisterCoreProbes}}};
  std::string file = w.dataDir() + "/probe.json";
  ASSERT_TRUE(Files::WriteAllText(file, c.text));
  // The outer context is named differently from the asset, so the expected line proves that the
  // error is put down to the file holding the bad text, not to the one that asked for it.
  LoadContext outer("scene.json");
  auto asset = Assets::LoadDataAssetFile(file, TypeOf<ProbeAsset>(), outer);
  EXPECT_TRUE(w.Logged(file + ": " + c.error)) << c.error;
  ASSERT_EQ(asset != nullptr, c.loads);
  if (!asset) return;
  auto& probe = dynamic_cast<ProbeAsset&>(*asset);
  // Comparing all fields with their defaults works for each case that loads, because such a case
  // sets a single field, the bad one.
  EXPECT_EQ(probe.count, 0);
  EXPECT_EQ(probe.speed, 1);
  EXPECT_EQ(probe.mood, Mood::Calm);
  EXPECT_EQ(probe.offset, Vector2(0, 0));
}

// The sizes pick the stage that fails. 1e400 is beyond a double (about 1.8e308), so parsing fails;
// 1e39 fits a double but not a float (about 3.4e38), so the text parses and the field is refused.
// 1099511627776 is 2^40, too wide for the int beneath Mood.
INSTANTIATE_TEST_SUITE_P(
    Assets, BadDataAsset,
    ::testing::Values(BadFile{"NumberBeyondADouble", R"({"type": "ProbeAsset", "speed": 1e400})",
                              "malformed JSON: ", false},
                      BadFile{"NestedTooDeeply",
                              R"({"type": "ProbeAsset", "offset": )" + std::string(500, '[') +
                                  std::string(500, ']') + "}",
                              "malformed JSON: ", false},
                      BadFile{"IntBeyondItsRange",
                              R"({"type": "ProbeAsset", "count": -3000000000})",
                              "ProbeAsset.count: -3000000000 is out of range", true},
                      BadFile{"FloatBeyondItsRange", R"({"type": "ProbeAsset", "speed": 1e39})",
                              "ProbeAsset.speed: 1e+39 is out of range", true},
                      BadFile{"EnumerationNumberBeyondItsType",
                              R"({"type": "ProbeAsset", "mood": 1099511627776})",
                              "ProbeAsset.mood: 1099511627776 is out of range", true},
                      BadFile{"VectorBeyondAFloat",
                              R"({"type": "ProbeAsset", "offset": [0, 1e300]})",
                              "ProbeAsset.offset: 1e+300 is out of range", true},
                      BadFile{"WrongType", R"({"type": "ProbeAsset", "speed": "fast"})",
                              "ProbeAsset.speed: expected a number, found \"fast\"", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Prefabs are read from the content folder; these live in a folder of the test's own.
class BadPrefab : public ::testing::Test {
 protected:
  // Each text fails at another stage: "loop" has itself as a child, "huge" cannot be parsed, and
  // "wide" parses but holds a count no int can take.
  void SetUp() override {
    std::filesystem::create_directories(w.dataDir() + "/content/prefabs");
    Write("loop", R"({"name": "Loop", "children": [{"prefab": "prefabs/loop"}]})");
    Write("huge", R"({"name": "Huge", "position": [1e400, 0]})");
    Write("wide", R"({"name": "Wide", "components": [{"type": "Probe", "count": 1e20}]})");
    Paths::SetContentPath(w.dataDir() + "/content");
  }
  // The content path and the prefab cache are static and outlive the fixture; left alone, they
  // would carry this folder and its prefabs into later tests.
  void TearDown() override {
    Paths::SetContentPath("");
    SceneLoader::ClearPrefabCache();
  }
  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(
        Files::WriteAllText(w.dataDir() + "/content/prefabs/" + name + ".prefab.json", text));
  }
  // Builds a scene of the prefab followed by a plain object and returns the errors gathered on the
  // way. Finding "After" as the last root shows that a bad prefab does not end the build.
  std::vector<std::string> Build(const std::string& prefab) {
    LoadContext ctx("level.scene.json");
    Scene scratch;
    auto scene =
        ParseJson(R"({"objects": [{"prefab": "prefabs/)" + prefab + R"("}, {"name": "After"}]})");
    auto roots = SceneLoader::BuildScene(*scene, scratch, ctx);
    EXPECT_EQ(roots.back()->name(), "After") << "the objects after the bad one load";
    // The roots go while the scratch scene they were built into still exists.
    for (GameObject* r : roots) DestroyNow(r);
    return ctx.errors();
  }
  TestWorld w{TestWorldOptions{.modules = {RegisterCoreProbes}}};
};

TEST_F(BadPrefab, APrefabThatContainsItselfStopsAtTheDepthLimit) {
  auto errors = Build("loop");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("objects nest more than 64 levels deep (does a prefab contain itself?)"),
            std::string::npos)
      << errors[0];
}

TEST_F(BadPrefab, ANumberBeyondADoubleIsMalformedJsonNamingThePrefab) {
  auto errors = Build("huge");
  ASSERT_EQ(errors.size(), 1u);
  // rfind from position 0 matches only at the start, so this is a prefix test; the parser's own
  // explanation after the colon is left open.
  EXPECT_EQ(errors[0].rfind("level.scene.json: /?: prefab \"prefabs/huge\" is malformed JSON: ", 0),
            0u)
      << errors[0];
}

TEST_F(BadPrefab, AFieldBeyondItsRangeNamesTheObjectAndTheField) {
  EXPECT_EQ(Build("wide"),
            (std::vector<std::string>{"level.scene.json: /Wide: Probe.count: 1e+20 is out of range "
                                      "(-2147483648 to 2147483647)"}));
}

}  // namespace
}  // namespace velbrook::test
