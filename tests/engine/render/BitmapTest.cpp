/*
 * Checks that pixels survive saving and loading, and that a bad file or a failed save is reported
 * with the file's path. Good raw pages and those with a wrong size or length come from one helper
 * that writes the header and pixel bytes independently. The last test does its saving in a forked
 * child, because the file size limit it sets would otherwise hold for the whole test process.
 */
#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"
#include "tests/support/TempFolder.h"

namespace velbrook::engine {
namespace {

TEST(Bitmap, SavedPngReadsBackPixelForPixel) {
  test::TempFolder folder;
  Bitmap bitmap(3, 2);
  // Two of the six pixels are set, one of them half transparent, so the comparison also shows
  // whether colour is changed by its alpha and whether untouched pixels stay the same.
  bitmap.SetPixel(0, 0, {255, 0, 0, 255});
  bitmap.SetPixel(2, 1, {0, 0, 255, 128});
  std::string path = folder / "shot.png";
  ASSERT_TRUE(bitmap.SavePng(path));
  std::string error;
  auto read = Bitmap::LoadPng(path, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->pixels(), bitmap.pixels());
}

TEST(Bitmap, KeepingOnlyAlphaKeepsEveryAlpha) {
  Bitmap bitmap(3, 2);
  // The alphas run from 0 to 200 in steps of 40, all different, so a swapped row or column would
  // show.
  for (int i = 0; i < 6; ++i) bitmap.SetPixel(i % 3, i / 3, {9, 9, 9, uint8_t(i * 40)});
  bitmap.KeepOnlyAlpha();
  EXPECT_FALSE(bitmap.hasColour());
  // The colour bytes are gone after the call, so from here on only AlphaAt can be asked about a
  // pixel.
  EXPECT_TRUE(bitmap.pixels().empty());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bitmap.AlphaAt(i % 3, i / 3), i * 40) << i;
}

// "RGBA", then width and height as 32-bit little-endian numbers, then the rows.
std::string RawFile(uint32_t width, uint32_t height, size_t pixelBytes) {
  // The pixel byte count is separate from the size in the header so that callers can make files
  // that are too short or too long.
  std::string file = "RGBA";
  // Lowest byte first: 100000 is 0x186A0 and is written as A0 86 01 00.
  for (uint32_t side : {width, height})
    for (int shift = 0; shift < 32; shift += 8) file.push_back(char(side >> shift & 0xff));
  // Since 37 is odd, the values repeat only after 256 bytes, so a pixel read from the wrong offset
  // differs.
  for (size_t i = 0; i < pixelBytes; ++i) file.push_back(char(i * 37));
  return file;
}

TEST(Bitmap, RawPageReadsAsItsRows) {
  test::TempFolder folder;
  std::string path = folder / "page.rgba";
  ASSERT_TRUE(Files::WriteAllText(path, RawFile(3, 2, 24)));
  std::string error;
  auto read = Bitmap::Load(path, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->width(), 3);
  EXPECT_EQ(read->height(), 2);
  // Pixel (2, 1) is number 1 * 3 + 2 = 5, so its four bytes start at 20.
  EXPECT_EQ(read->GetPixel(2, 1),
            (Color32{uint8_t(20 * 37), uint8_t(21 * 37), uint8_t(22 * 37), uint8_t(23 * 37)}));
  // Written to, the rows are copied out of the file first; the file stays as it was.
  read->SetPixel(0, 0, {1, 2, 3, 4});
  EXPECT_EQ(read->GetPixel(0, 0), (Color32{1, 2, 3, 4}));
  EXPECT_EQ(read->GetPixel(2, 1).a, uint8_t(23 * 37));
  EXPECT_EQ(Files::ReadAllText(path), RawFile(3, 2, 24));
}

// The bytes are a std::string because the headers contain zero bytes, which would end a plain C
// string early.
struct BadRaw {
  const char* name;
  std::string bytes;
  const char* named;
};

class BadRawPage : public testing::TestWithParam<BadRaw> {};

TEST_P(BadRawPage, IsAnErrorNamingTheFile) {
  test::TempFolder folder;
  std::string path = folder / "page.rgba";
  ASSERT_TRUE(Files::WriteAllText(path, GetParam().bytes));
  std::string error;
  EXPECT_FALSE(Bitmap::Load(path, error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().named), std::string::npos) << error;
}

// A 3x2 page needs 3 * 2 * 4 = 24 bytes of pixels, so 23 and 25 miss by one on either side.
INSTANTIATE_TEST_SUITE_P(Bitmap, BadRawPage,
                         testing::Values(BadRaw{"NotRaw", "\x89PNG\r\n\x1a\n....", "RGBA"},
                                         BadRaw{"HeaderCut", "RGBA\x03", "RGBA"},
                                         BadRaw{"NoPixels", RawFile(0, 2, 0), "0x2"},
                                         BadRaw{"Huge", RawFile(100000, 1, 0), "100000x1"},
                                         BadRaw{"RowsCut", RawFile(3, 2, 23), "exactly 3x2"},
                                         BadRaw{"BytesLeftOver", RawFile(3, 2, 25), "exactly 3x2"}),
                         [](const auto& info) { return info.param.name; });

TEST(Bitmap, MissingRawPageIsAnError) {
  std::string error;
  EXPECT_FALSE(Bitmap::Load("/nonexistent/page.rgba", error));
  EXPECT_NE(error.find("/nonexistent/page.rgba"), std::string::npos) << error;
}

// A disk that fills up (here: a file size limit) is a failure, never an empty PNG.
TEST(Bitmap, SavingOnAFullDiskFailsAndLeavesNoFile) {
  test::TempFolder folder;
  std::string path = folder / "shot.png";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default this signal kills the process; ignored, the write fails with an error that
    // SavePng can report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{64, 64};
    setrlimit(RLIMIT_FSIZE, &limit);
    Log::StartCapture();
    Bitmap noise(64, 64);
    // Noise hardly compresses, so the PNG cannot fit in the 64 bytes allowed.
    for (size_t i = 0; i < noise.pixels().size(); ++i) noise.pixels()[i] = uint8_t(i * 7919 >> 3);
    bool saved = noise.SavePng(path);
    // Leaves at once, without running the parent's exit handlers or removing the folder it still
    // has to look at. The exit code carries the result back.
    _exit(!saved && Log::Count(path) == 1 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit code means something only if the child ended by itself, not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail with an error naming the file";
  EXPECT_TRUE(Files::ListFiles(folder.Path()).empty());
}

}  // namespace
}  // namespace velbrook::engine
