/*
 * Checks how a JSON sprite table turns into an AtlasFile and which exact message each kind of
 * broken table gives. The tests go through one helper that fixes the atlas name, the table's path
 * and the page loader, so only the table's text varies and pages come from memory. One test reads
 * a good table value by value, a parameterized suite feeds in one fault at a time and compares
 * whole messages, and the last covers text that the JSON reader itself refuses.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/AtlasFile.h"

namespace velbrook::engine {
namespace {

// Pages are 64x32 bitmaps in memory; "missing.png" cannot be read.
std::shared_ptr<Bitmap> LoadPage(const std::string& page, std::string& error) {
  // This reason comes back at the end of the PageUnreadable message below, so the two texts must
  // change together.
  if (page == "missing.png") {
    error = "no such file";
    return nullptr;
  }
  // The size is quoted in the rect messages and bounds the rects: "nut" covers a full page, and
  // RectOutsideThePage goes one pixel past it (60 + 5 = 65, over 64).
  return std::make_shared<Bitmap>(64, 32);
}

// TABLE below spells out the path passed here, so changing it changes every expected message.
std::shared_ptr<AtlasFile> Parse(const std::string& text, std::string& error) {
  return AtlasFile::Parse(text, "things", "atlases/things.json", LoadPage, error);
}

TEST(AtlasFile, ReadsSpritesWithTheirPageRectPivotAndDensity) {
  std::string error;
  // "cog" sets its page and density while "nut" leaves both out, so one table covers the given and
  // the default values.
  auto atlas = Parse(R"({"pages": ["a.png", "b.png"], "sprites": {
      "cog": {"page": 1, "rect": [2, 4, 20, 10], "pivot": [0.25, 0], "pixelsPerUnit": 50},
      "nut": {"rect": [0, 0, 64, 32], "pivot": [0.5, 0.5]}}})",
                     error);
  // Stops the test here on failure, before the pointer is used, and prints the parser's own
  // message.
  ASSERT_TRUE(atlas) << error;
  auto cog = atlas->Find("cog");
  ASSERT_TRUE(cog);
  EXPECT_EQ(cog->rect.x, 2);
  EXPECT_EQ(cog->rect.height, 10);
  EXPECT_EQ(cog->pivot, Vector2(0.25f, 0));
  EXPECT_EQ(cog->pixelsPerUnit, 50);
  // The size in world units is the rect divided by the density: 20 / 50 = 0.4 and 10 / 50 = 0.2.
  EXPECT_EQ(cog->size(), Vector2(0.4f, 0.2f));
  // Without "pixelsPerUnit" a sprite gets 100 pixels to the unit.
  EXPECT_EQ(atlas->Find("nut")->pixelsPerUnit, 100);
  EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"cog", "nut"}));
}

// One broken table. The name becomes part of the test's name, so it must be unique and hold no
// spaces or punctuation; the error is the whole message, not a fragment.
struct BadTable {
  const char* name;
  const char* text;
  const char* error;
};

class BadAtlasTable : public ::testing::TestWithParam<BadTable> {};

TEST_P(BadAtlasTable, IsAnErrorNamingTheFileAndTheField) {
  std::string error;
  // A faulty table gives no atlas at all, not one with the bad sprite left out.
  EXPECT_FALSE(Parse(GetParam().text, error));
  EXPECT_EQ(error, GetParam().error);
}

// Relies on the compiler joining neighbouring string literals, so it can only stand next to
// another literal.
#define TABLE "the sprite table \"atlases/things.json\": "
// Wraps one sprite's JSON as "cog" in a table with a single page: SPRITES("3") ends in {"cog":
// 3}}. With one page only index 0 is valid, which is why the page errors say "below 1".
#define SPRITES(s) R"({"pages": ["a.png"], "sprites": {"cog": )" s "}}"
// The huge numbers are valid JSON that fits no narrower type: 1e300 is past the largest float, and
// 1e30 is past any 64-bit index, so both must be refused before they are converted.
INSTANTIATE_TEST_SUITE_P(
    Tables, BadAtlasTable,
    ::testing::Values(
        BadTable{"NotAnObject", "[1]", TABLE "it must be an object with \"pages\" and \"sprites\""},
        BadTable{"NoPages", R"({"sprites": {}})",
                 TABLE "\"pages\" must be a list of page file names"},
        BadTable{"PagesAString", R"({"pages": "a.png", "sprites": {}})",
                 TABLE "\"pages\" must be a list of page file names"},
        BadTable{"PageNotAString", R"({"pages": ["a.png", 7], "sprites": {}})",
                 TABLE "pages[1] must be a file name"},
        BadTable{"PageUnreadable", R"({"pages": ["missing.png"], "sprites": {}})",
                 TABLE "pages[0] cannot be read: no such file"},
        BadTable{"SpritesAList", R"({"pages": [], "sprites": []})",
                 TABLE "\"sprites\" must map names to sprites"},
        BadTable{"SpriteNotAnObject", SPRITES("3"),
                 TABLE "sprites.cog: a sprite must be an object with \"rect\" and \"pivot\""},
        BadTable{"NoRect", SPRITES(R"({"pivot": [0, 0]})"),
                 TABLE "sprites.cog: rect: must be [x, y, width, height] inside the 64x32 page"},
        BadTable{"RectNotNumbers", SPRITES(R"({"rect": ["a", 0, 1, 1], "pivot": [0, 0]})"),
                 TABLE "sprites.cog: rect: must be [x, y, width, height] inside the 64x32 page"},
        BadTable{"RectShort", SPRITES(R"({"rect": [0, 0, 1], "pivot": [0, 0]})"),
                 TABLE "sprites.cog: rect: must be [x, y, width, height] inside the 64x32 page"},
        BadTable{"RectOutsideThePage", SPRITES(R"({"rect": [60, 0, 5, 1], "pivot": [0, 0]})"),
                 TABLE "sprites.cog: rect: must be [x, y, width, height] inside the 64x32 page"},
        BadTable{"RectEmpty", SPRITES(R"({"rect": [0, 0, 0, 4], "pivot": [0, 0]})"),
                 TABLE "sprites.cog: rect: must be [x, y, width, height] inside the 64x32 page"},
        BadTable{"RectBeyondAFloat", SPRITES(R"({"rect": [1e300, 0, 1, 1], "pivot": [0, 0]})"),
                 TABLE "sprites.cog: rect: must be [x, y, width, height] inside the 64x32 page"},
        BadTable{"NoPivot", SPRITES(R"({"rect": [0, 0, 1, 1]})"),
                 TABLE "sprites.cog: pivot: must be [x, y]"},
        BadTable{"PivotNull", SPRITES(R"({"rect": [0, 0, 1, 1], "pivot": null})"),
                 TABLE "sprites.cog: pivot: must be [x, y]"},
        BadTable{"PageIndexBeyondThePages",
                 SPRITES(R"({"page": 1, "rect": [0, 0, 1, 1], "pivot": [0, 0]})"),
                 TABLE "sprites.cog: page: must be a page index below 1"},
        BadTable{"PageIndexNegative",
                 SPRITES(R"({"page": -1, "rect": [0, 0, 1, 1], "pivot": [0, 0]})"),
                 TABLE "sprites.cog: page: must be a page index below 1"},
        BadTable{"PageIndexAString",
                 SPRITES(R"({"page": "0", "rect": [0, 0, 1, 1], "pivot": [0, 0]})"),
                 TABLE "sprites.cog: page: must be a page index below 1"},
        BadTable{"PageIndexHuge",
                 SPRITES(R"({"page": 1e30, "rect": [0, 0, 1, 1], "pivot": [0, 0]})"),
                 TABLE "sprites.cog: page: must be a page index below 1"},
        BadTable{"DensityNotPositive",
                 SPRITES(R"({"rect": [0, 0, 1, 1], "pivot": [0, 0], "pixelsPerUnit": 0})"),
                 TABLE "sprites.cog: pixelsPerUnit: must be a positive number"},
        BadTable{"DensityAString",
                 SPRITES(R"({"rect": [0, 0, 1, 1], "pivot": [0, 0], "pixelsPerUnit": "x"})"),
                 TABLE "sprites.cog: pixelsPerUnit: must be a positive number"}),
    [](const auto& info) { return std::string(info.param.name); });
#undef SPRITES
#undef TABLE

// 1e400 follows the JSON grammar but is beyond the range of a double, and it is expected to be
// reported as malformed JSON rather than as a bad page name.
TEST(AtlasFile, MalformedJsonNamesTheFile) {
  std::string error;
  EXPECT_FALSE(Parse(R"({"pages": [1e400]})", error));
  // Searching backwards from position 0 can only match at the very start, so a result of 0 means
  // the message begins with this text. What follows it is left open.
  EXPECT_EQ(error.rfind("the sprite table \"atlases/things.json\" is malformed JSON: ", 0), 0u)
      << error;
}

}  // namespace
}  // namespace velbrook::engine
