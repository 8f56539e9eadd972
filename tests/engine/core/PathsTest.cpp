/*
 * Checks where Paths places the data folders: from environment variables, from the program's
 * location, or from paths set by the caller. Both the environment and the set paths are shared by
 * the whole process, so ScopedEnv and the fixture's TearDown undo each change. Folders are created
 * under a temporary folder instead of the real home.
 */
#include "engine/core/files/Paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "tests/support/TempFolder.h"

namespace velbrook::engine {
namespace {

using test::TempFolder;

// Sets or removes an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name(name) {
    // Copied before the change, because the pointer from getenv may not survive setenv or
    // unsetenv.
    if (const char* old = getenv(name)) previous = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
  const char* name;
  // Empty when the variable was not set, which lets the destructor remove it instead of leaving it
  // set to an empty text.
  std::optional<std::string> previous;
};

class PathsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Paths::SetPersistentDataPath("");
    Paths::SetContentPath("");
    Paths::SetGeneratedPath("");
    Paths::SetStreamingAssetsPath("");
  }

  TempFolder folder;
};

TEST_F(PathsTest, PersistentDataFollowsXdgDataHomeAndIsCreated) {
  // The trailing slash must not show up doubled in the result.
  ScopedEnv xdg("XDG_DATA_HOME", (folder / "xdg/").c_str());
  EXPECT_EQ(Paths::PersistentDataPath(), folder / "xdg/hoistling");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "xdg/hoistling"));
}

TEST_F(PathsTest, PersistentDataFallsBackToHome) {
  // A relative value counts as unusable just like an unset or empty one.
  const char* unusable[] = {nullptr, "", "relative/data"};
  for (const char* value : unusable) {
    SCOPED_TRACE(value ? value : "(unset)");
    ScopedEnv xdg("XDG_DATA_HOME", value);
    ScopedEnv home("HOME", folder.Path().c_str());
    EXPECT_EQ(Paths::PersistentDataPath(), folder / ".local/share/hoistling");
    EXPECT_TRUE(std::filesystem::is_directory(folder / ".local/share/hoistling"));
  }
}

TEST_F(PathsTest, PersistentDataOverrideIsCreatedWithoutTrailingSlash) {
  Paths::SetPersistentDataPath(folder / "chosen/data//");
  EXPECT_EQ(Paths::PersistentDataPath(), folder / "chosen/data");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "chosen/data"));

  ScopedEnv xdg("XDG_DATA_HOME", (folder / "xdg").c_str());
  Paths::SetPersistentDataPath("");
  EXPECT_EQ(Paths::PersistentDataPath(), folder / "xdg/hoistling");
}

TEST_F(PathsTest, TheHomeFolderAndEverythingAboveItAreTheUsersOwn) {
  // The folders and the link really exist, so the cases can reach the home folder through ".." and
  // through a symlink.
  std::filesystem::create_directories(folder / "home/user/.local/share/hoistling");
  std::filesystem::create_symlink(folder / "home/user", folder / "homelink");
  ScopedEnv home("HOME", (folder / "home/user").c_str());
  struct Case {
    std::string path;
    bool own;
  };
  const Case cases[] = {
      {"/", true},
      {folder / "home/user", true},
      {folder / "home/user/", true},
      {folder / "home/user/.local/..", true},
      {folder / "homelink", true},
      {folder / "home", true},
      {folder.Path(), true},
      {folder / "home/user/.local/share/hoistling", false},
      {folder / "home/user/not-yet-made", false},
      {folder / "elsewhere", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Paths::IsHomeOrAbove(c.path), c.own);
  }
}

// The build tree is laid out as an installed program's, so the defaults are found from the
// test's own location and lead to the sources' content and the build's generated files.
TEST_F(PathsTest, DataFoldersAreFoundBesideTheProgramAndCanBeSet) {
  EXPECT_EQ(Paths::ContentPath(), std::filesystem::path(HOISTLING_CONTENT_DIR).string());
  EXPECT_EQ(Paths::GeneratedPath(), std::filesystem::path(HOISTLING_GENERATED_DIR).string());
  EXPECT_EQ(Paths::StreamingAssetsPath(), Paths::GeneratedPath() + "/streaming");

  Paths::SetContentPath("/somewhere/content/");
  Paths::SetGeneratedPath("/elsewhere/generated");
  EXPECT_EQ(Paths::ContentPath(), "/somewhere/content");
  // Streaming assets follow the generated folder until they are given a path of their own.
  EXPECT_EQ(Paths::StreamingAssetsPath(), "/elsewhere/generated/streaming");

  Paths::SetStreamingAssetsPath("/assets/");
  EXPECT_EQ(Paths::StreamingAssetsPath(), "/assets");
}

}  // namespace
}  // namespace velbrook::engine
