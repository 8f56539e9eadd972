#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Bitmap.h"
#include "tests/e2e/LevelRun.h"

namespace velbrook::test {
namespace {

namespace fs = std::filesystem;
using engine::Bitmap;
using engine::Color32;

bool Near(Color32 a, Color32 b, int tolerance = 12) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// The scripted session of tests/e2e/crane_carry.json, the one played with a mouse (the level
// solutions are touch): the pointer drags the hook onto the container crate, rests past the
// pick-up delay, carries the crate to the right and lets it go with a flick. The test level's
// throw mark logs where the crate ended.
TEST(CraneCarry, AFlickThrowsTheCarriedCrateBeyondTheMark) {
  std::string dataDir = (fs::temp_directory_path() / "hoistling-crane-carry").string();
  std::string shots = dataDir + "/shots";
  fs::remove_all(dataDir);
  ProgramOutput run =
      RunProgram("--headless --log --seconds 8 --scene E10_001_CraneTest --data-dir " + dataDir +
                 " --screenshot-every 300 --screenshot-dir " + shots + " --script " +
                 std::string(HOISTLING_SOURCE_DIR) + "/tests/e2e/crane_carry.json");
  const int status = run.status;
  const std::string& output = run.output;
  std::string error;
  // Frame 300: the crate hangs high on the hook, before the throw.
  auto carrying = Bitmap::LoadPng(shots + "/frame_000300.png", error);
  fs::remove_all(dataDir);
  ASSERT_EQ(status, 0) << output;

  // No std::regex: GCC 12 warns inside it under the sanitizers, which -Werror turns fatal.
  size_t at = output.find("Crate_Container ends at x ");
  ASSERT_NE(at, std::string::npos) << output;
  float x = 0, mark = 0;
  ASSERT_EQ(std::sscanf(output.c_str() + at, "Crate_Container ends at x %f, the mark is at x %f",
                        &x, &mark),
            2)
      << output;
  EXPECT_GT(x, mark) << "the crate landed short of the mark";
  EXPECT_NE(output.find("Crate_Container came to rest beyond the mark"), std::string::npos)
      << "it must have landed and stopped, not be flying past at the end";

  ASSERT_TRUE(carrying) << error;
  auto pixel = [&](int x, int yUp) { return carrying->GetPixel(x, carrying->height() - 1 - yUp); };
  // The crane's cab, by its yellow around a point of it (72 pixels per unit; the crane stands at
  // x -6.2 on the ground at y -3.55, and leans a little as the arm strains).
  int cab = 0;
  for (int y = 180; y < 200; ++y)
    for (int x = 140; x < 160; ++x) cab += Near(pixel(x, y), {0xff, 0xc2, 0x3a, 255}) ? 1 : 0;
  EXPECT_GT(cab, 40) << "no crane in the screenshot";
  // The crate's wood, high above everything lying on the ground: it hangs on the rope.
  int crateHigh = 0;
  for (int y = 260; y < carrying->height(); y += 2)
    for (int x = 0; x < carrying->width(); x += 2)
      crateHigh += Near(pixel(x, y), {0xe6, 0xa4, 0x56, 255}, 6) ? 1 : 0;
  EXPECT_GT(crateHigh, 200) << "no lifted crate in the screenshot";
}

}  // namespace
}  // namespace velbrook::test
