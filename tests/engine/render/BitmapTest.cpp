#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace velbrook::engine {
namespace {

TEST(Bitmap, SavedPngReadsBackPixelForPixel) {
  test::TempFolder folder;
  Bitmap bitmap(3, 2);
  bitmap.SetPixel(0, 0, {255, 0, 0, 255});
  bitmap.SetPixel(2, 1, {0, 0, 255, 128});
  std::string path = folder / "shot.png";
  ASSERT_TRUE(bitmap.SavePng(path));
  std::string error;
  auto read = Bitmap::LoadPng(path, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->pixels(), bitmap.pixels());
}

// A disk that fills up (here: a file size limit) is a failure, never an empty PNG.
TEST(Bitmap, SavingOnAFullDiskFailsAndLeavesNoFile) {
  test::TempFolder folder;
  std::string path = folder / "shot.png";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{64, 64};
    setrlimit(RLIMIT_FSIZE, &limit);
    Log::StartCapture();
    Bitmap noise(64, 64);
    for (size_t i = 0; i < noise.pixels().size(); ++i) noise.pixels()[i] = uint8_t(i * 7919 >> 3);
    bool saved = noise.SavePng(path);
    _exit(!saved && Log::Count(path) == 1 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail with an error naming the file";
  EXPECT_TRUE(Files::ListFiles(folder.Path()).empty());
}

}  // namespace
}  // namespace velbrook::engine
