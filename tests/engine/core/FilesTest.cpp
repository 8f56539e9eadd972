/*
 * Runs the file operations against a real folder on a POSIX system and checks results, folder
 * contents and log together. The fixture captures the log for each test, so a quiet operation can
 * be shown to log nothing and a failed one to name its path. Several tests list the folder after a
 * write, because a leftover temporary would show up there. Two tests fork: one to write under a
 * size limit, one to obtain the id of a process that has ended.
 */
#include "engine/core/files/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/files/Log.h"
#include "tests/support/TempFolder.h"

namespace velbrook::engine {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// The folder is a member, so it exists before the capture starts, and each test gets a new one.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::StartCapture(); }
  void TearDown() override { Log::StopCapture(); }

  TempFolder folder;
};

TEST_F(FilesTest, WriteAllTextReplacesContentAndLeavesNoTemporary) {
  std::string target = folder / "save.json";
  // The first text is the longer one, so that writing over it in place without cutting the file
  // would leave its tail behind "new".
  ASSERT_TRUE(Files::WriteAllText(target, "old content that is longer"));
  ASSERT_TRUE(Files::WriteAllText(target, "new"));

  EXPECT_EQ(Files::ReadAllText(target), "new");
  EXPECT_EQ(Files::ListFiles(folder.Path()), std::vector<std::string>{target});
  EXPECT_EQ(Log::Captured().size(), 0u);
}

TEST_F(FilesTest, WriteAllTextKeepsEmptyAndBinaryText) {
  std::string target = folder / "data";
  // The length is given because a string made from the literal alone would stop at the zero byte.
  std::string binary("a\0b\xff\n", 5);
  ASSERT_TRUE(Files::WriteAllText(target, binary));
  EXPECT_EQ(Files::ReadAllText(target), binary);
  ASSERT_TRUE(Files::WriteAllText(target, ""));
  // An empty file reads as an empty string, which differs from the nullopt of a missing file.
  EXPECT_EQ(Files::ReadAllText(target), "");
}

TEST_F(FilesTest, FailedWriteLogsThePathAndLeavesNoTemporary) {
  fs::create_directory(folder / "taken");
  struct Case {
    std::string path;
  };
  // The first path fails because writing does not create missing folders, the second because its
  // name already belongs to a folder.
  const Case cases[] = {
      {folder / "missing-folder/save.json"},
      {folder / "taken"},  // a folder cannot be replaced by a file
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Log::ClearCaptured();
    EXPECT_FALSE(Files::WriteAllText(c.path, "text"));
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_EQ(Log::Captured()[0].level, LogLevel::Error);
    EXPECT_NE(Log::Captured()[0].text.find(c.path), std::string::npos);
  }
  EXPECT_TRUE(fs::is_directory(folder / "taken"));
  // The folder "taken" does not count as a file, so an empty list here means that no temporary was
  // left beside it.
  EXPECT_TRUE(Files::ListFiles(folder.Path()).empty());
  EXPECT_TRUE(Files::ListFiles(folder / "taken").empty());
}

// Queued writes land in order with the latest text of each file; whatever reads, lists or
// deletes afterwards sees them done, and a write that failed is reported by the next wait.
TEST_F(FilesTest, BackgroundWritesAreDoneBeforeTheNextFileOperation) {
  std::string a = folder / "a.json", b = folder / "b.json";
  // Appended rather than "a" + ..., which GCC 12's release build misreads as an overlap.
  for (int i = 0; i < 50; ++i) {
    std::string text = "a";
    text += std::to_string(i);
    Files::WriteAllTextInBackground(a, text);
  }
  Files::WriteAllTextInBackground(b, "b");
  // The read waits for the queue by itself. Fifty texts were queued for this file, "a0" to "a49",
  // and the last one wins.
  EXPECT_EQ(Files::ReadAllText(a), "a49");
  EXPECT_EQ(Files::ListFiles(folder.Path()), (std::vector<std::string>{a, b}));
  Files::WriteAllTextInBackground(a, "late");
  EXPECT_TRUE(Files::Delete(a));
  EXPECT_FALSE(Files::Exists(a)) << "a write queued before a delete never brings the file back";
  // Nothing has failed so far, so the single entry counted further down can come only from the
  // lost write.
  EXPECT_EQ(Log::Captured().size(), 0u);

  std::string lost = folder / "missing-folder/save.json";
  Files::WriteAllTextInBackground(lost, "text");
  // The queueing call has no result to report a failure with; the error is looked for in the log
  // once the queue has been drained.
  Files::FinishBackgroundWrites();
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(Log::Captured()[0].level, LogLevel::Error);
  EXPECT_NE(Log::Captured()[0].text.find(lost), std::string::npos);
}

// A write that runs out of room half-way (here: a file size limit) must keep the old file whole.
TEST_F(FilesTest, WriteThatFailsHalfWayKeepsTheOldFile) {
  std::string target = folder / "save.json";
  ASSERT_TRUE(Files::WriteAllText(target, "old"));

  // The size limit is set in a child because it applies to a whole process and would otherwise
  // hamper all later writes of the test run.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default SIGXFSZ kills the process. Ignored, it lets the write fail with an ordinary "File
    // too large" error, which the code under test then has to handle.
    signal(SIGXFSZ, SIG_IGN);
    // The first 4096 of the 100000 bytes fit, so the write fails after it has begun rather than at
    // the start.
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    Log::StartCapture();
    bool written = Files::WriteAllText(target, std::string(100000, 'x'));
    bool logged = Log::Count(target) == 1 && Log::Count("File too large") == 1;
    // A failed expectation in the child would not reach the parent, so the outcome travels as the
    // exit code. _exit also skips the fixture's clean-up, which would act on the folder the parent
    // still needs.
    _exit(!written && logged ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail with an error naming the file";
  EXPECT_EQ(Files::ReadAllText(target), "old");
  EXPECT_EQ(Files::ListFiles(folder.Path()), std::vector<std::string>{target});
}

// Temporaries of the same file whose writer has died go; a live writer's and other files' stay.
TEST_F(FilesTest, AWriteRemovesTemporariesThatDeadWritersOfTheFileLeft) {
  pid_t dead = fork();
  ASSERT_GE(dead, 0);
  if (dead == 0) _exit(0);
  // Until it is waited for, an ended child remains as a zombie and its id still counts as a
  // process, so the wait has to come before the id can stand for a dead writer.
  ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
  std::string target = folder / "prefs.json";
  std::string deadTemp = folder / fmt::format(".prefs.json.{}.3.tmp", dead);
  // The parent process is certain to be a different process from this one and is normally still
  // running, so it serves as the live writer.
  std::string liveTemp = folder / fmt::format(".prefs.json.{}.0.tmp", getppid());
  std::string otherTemp = folder / fmt::format(".other.json.{}.0.tmp", dead);
  for (const std::string& temp : {deadTemp, liveTemp, otherTemp})
    ASSERT_TRUE(Files::WriteAllText(temp, "{\"half"));

  ASSERT_TRUE(Files::WriteAllText(target, "{}"));

  // A dot sorts before letters, so the two remaining temporaries come first. Only the dead
  // writer's temporary for prefs.json is gone.
  EXPECT_EQ(Files::ListFiles(folder.Path()),
            (std::vector<std::string>{otherTemp, liveTemp, target}));
}

TEST_F(FilesTest, ListingShowsDirectEntriesAndLinksAsThemselves) {
  fs::create_directory(folder / "sub");
  ASSERT_TRUE(Files::WriteAllText(folder / "sub/inner.txt", "inner"));
  ASSERT_TRUE(Files::WriteAllText(folder / "b.txt", "b"));
  ASSERT_TRUE(Files::WriteAllText(folder / "a.txt", "a"));
  fs::create_symlink(folder / "a.txt", folder / "c_link");
  fs::create_symlink(folder / "nowhere", folder / "d_dangling");
  fs::create_directory_symlink(folder / "sub", folder / "e_folder_link");

  // The list is sorted whatever the order of creation. Links count as files even when they point
  // to a folder or to nothing, and inner.txt is left out because it lies a level deeper.
  EXPECT_EQ(Files::ListFiles(folder.Path()),
            (std::vector<std::string>{folder / "a.txt", folder / "b.txt", folder / "c_link",
                                      folder / "d_dangling", folder / "e_folder_link"}));
  EXPECT_EQ(Files::ListDirectories(folder.Path()), std::vector<std::string>{folder / "sub"});
}

TEST_F(FilesTest, ListingAMissingFolderIsEmptyAndQuiet) {
  EXPECT_TRUE(Files::ListFiles(folder / "missing").empty());
  EXPECT_TRUE(Files::ListDirectories(folder / "missing").empty());
  EXPECT_EQ(Log::Captured().size(), 0u);
}

// Uses a link to a file, to a folder and to nothing: following them would remove the target, run
// into a folder, or find nothing to delete.
TEST_F(FilesTest, DeleteRemovesALinkAndNotItsTarget) {
  ASSERT_TRUE(Files::WriteAllText(folder / "target.txt", "kept"));
  fs::create_symlink(folder / "target.txt", folder / "link");
  fs::create_directory(folder / "sub");
  fs::create_directory_symlink(folder / "sub", folder / "folder_link");
  fs::create_symlink(folder / "nowhere", folder / "dangling");

  EXPECT_TRUE(Files::Delete(folder / "link"));
  EXPECT_TRUE(Files::Delete(folder / "folder_link"));
  EXPECT_TRUE(Files::Delete(folder / "dangling"));

  EXPECT_EQ(Files::ReadAllText(folder / "target.txt"), "kept");
  EXPECT_TRUE(fs::is_directory(folder / "sub"));
  EXPECT_EQ(Files::ListFiles(folder.Path()), std::vector<std::string>{folder / "target.txt"});
}

TEST_F(FilesTest, DeleteRefusesFoldersAndReportsNothingToDelete) {
  fs::create_directory(folder / "sub");
  EXPECT_FALSE(Files::Delete(folder / "sub"));
  EXPECT_TRUE(fs::is_directory(folder / "sub"));
  EXPECT_TRUE(Log::Contains(folder / "sub"));
  EXPECT_FALSE(Files::Delete(folder / "missing"));
}

TEST_F(FilesTest, ReadAllTextOfMissingFileIsNothingWithoutError) {
  EXPECT_EQ(Files::ReadAllText(folder / "missing"), std::nullopt);
  EXPECT_FALSE(Files::Exists(folder / "missing"));
  EXPECT_EQ(Log::Captured().size(), 0u);
}

// Missing and unreadable paths both read as nullopt; only the log tells them apart, since a
// missing file is no error and this is.
TEST_F(FilesTest, ReadAllTextOfAFolderIsNothingWithAnError) {
  EXPECT_EQ(Files::ReadAllText(folder.Path()), std::nullopt);
  EXPECT_TRUE(Log::Contains(folder.Path()));
}

// Reading goes through a link, unlike deleting and listing, which treat the link as an entry of
// its own.
TEST_F(FilesTest, ReadAllTextFollowsALink) {
  ASSERT_TRUE(Files::WriteAllText(folder / "target.txt", "through"));
  fs::create_symlink(folder / "target.txt", folder / "link");
  EXPECT_TRUE(Files::Exists(folder / "link"));
  EXPECT_EQ(Files::ReadAllText(folder / "link"), "through");
}

TEST_F(FilesTest, RenameReplacesTheTargetAndCreateDirectoriesMakesEveryLevel) {
  ASSERT_TRUE(Files::CreateDirectories(folder / "x/y/z"));
  EXPECT_TRUE(fs::is_directory(folder / "x/y/z"));
  // Asking again for folders that already exist is a success.
  EXPECT_TRUE(Files::CreateDirectories(folder / "x/y/z"));

  ASSERT_TRUE(Files::WriteAllText(folder / "from", "from"));
  ASSERT_TRUE(Files::WriteAllText(folder / "to", "to"));
  EXPECT_TRUE(Files::Rename(folder / "from", folder / "to"));
  EXPECT_EQ(Files::ReadAllText(folder / "to"), "from");
  EXPECT_FALSE(Files::Exists(folder / "from"));

  // The first rename moved the source away, so this one has nothing to move and logs the path.
  EXPECT_FALSE(Files::Rename(folder / "from", folder / "again"));
  EXPECT_TRUE(Log::Contains(folder / "from"));
}

TEST_F(FilesTest, CreateDirectoriesFailsWhenAFileIsInTheWay) {
  ASSERT_TRUE(Files::WriteAllText(folder / "file", ""));
  EXPECT_FALSE(Files::CreateDirectories(folder / "file"));
  EXPECT_FALSE(Files::CreateDirectories(folder / "file/below"));
  // The path of "file/below" contains that of "file", so this one search counts both errors.
  EXPECT_EQ(Log::Count(folder / "file"), 2u);
}

}  // namespace
}  // namespace velbrook::engine
