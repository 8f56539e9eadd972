/*
 * Tests the key-value store behind Prefs: typed values in memory, the JSON file they are saved to,
 * and what happens when that file is damaged or a save is cut short. Prefs is one static store, so
 * the fixture closes it around each test and captures the log to check for errors or their
 * absence. Tests that need values to come from disk save, then close and open again. The last test
 * forks a process that saves without end, kills it at chosen moments and checks that the file
 * always holds one complete store.
 */
#include "engine/core/files/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"
#include "tests/support/TempFolder.h"

namespace velbrook::engine {
namespace {

using test::TempFolder;

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::Close();
    Log::StartCapture();
  }
  void TearDown() override {
    Prefs::Close();
    Log::StopCapture();
  }

  // Close empties the memory, so whatever is read afterwards must have come from the file.
  void Reopen() {
    Prefs::Close();
    Prefs::Open(file);
  }

  TempFolder folder;
  // Initialised from folder, which therefore has to be declared first.
  std::string file = folder / "prefs.json";
};

TEST_F(PrefsTest, ValuesOfEveryTypeSurviveSaveAndReopen) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const std::pair<std::string, int32_t> ints[] = {{"levelReached", 3},
                                                  {"min", std::numeric_limits<int32_t>::min()},
                                                  {"max", std::numeric_limits<int32_t>::max()},
                                                  {"zero", 0}};
  const std::pair<std::string, float> floats[] = {
      {"volume", 0.5f},     {"tenth", 0.1f}, {"tiny", 1e-38f}, {"huge", 3.4e38f},
      {"negative", -2.75f}, {"inf", kInf},   {"-inf", -kInf}};
  const std::pair<std::string, std::string> strings[] = {{"game_language", "Unknown"},
                                                         {"empty", ""},
                                                         {"quoted", "a \"b\" \\ c\nd\te"},
                                                         {"unicode",
                                                          "Fran\xc3\xa7"
                                                          "ais \xe2\x9c\x93"},
                                                         {"", "empty key"},
                                                         {"with space and \"quote\"", "x"}};

  Prefs::Open(file);
  for (const auto& [k, v] : ints) Prefs::SetInt(k, v);
  for (const auto& [k, v] : floats) Prefs::SetFloat(k, v);
  for (const auto& [k, v] : strings) Prefs::SetString(k, v);
  // Kept out of the table because NaN never compares equal, even to itself.
  Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  ASSERT_TRUE(Prefs::Save());
  Prefs::Close();
  EXPECT_FALSE(Prefs::HasKey("levelReached"));

  Prefs::Open(file);
  // The defaults 7 and "default" match no stored value, so a lost key cannot pass unnoticed.
  // Floats are compared exactly: 0.1f must come back bit for bit equal in value.
  for (const auto& [k, v] : ints) EXPECT_EQ(Prefs::GetInt(k, 7), v) << k;
  for (const auto& [k, v] : floats) EXPECT_EQ(Prefs::GetFloat(k, 7), v) << k;
  for (const auto& [k, v] : strings) EXPECT_EQ(Prefs::GetString(k, "default"), v) << k;
  EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan", 7)));
  EXPECT_EQ(Log::Captured().size(), 0u);
}

TEST_F(PrefsTest, FileListsSortedKeysWithTheirTypes) {
  Prefs::Open(file);
  // Set in an order that is not alphabetical, so the expected text shows that the file is sorted
  // by key.
  Prefs::SetFloat("volume", 0.5f);
  Prefs::SetInt("levelReached", 3);
  Prefs::SetString("game_language", "Unknown");
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(Files::ReadAllText(file),
            "{\n"
            "  \"game_language\": {\"string\": \"Unknown\"},\n"
            "  \"levelReached\": {\"int\": 3},\n"
            "  \"volume\": {\"float\": 0.5}\n"
            "}\n");
}

// JSON holds only UTF-8; one bad string must not make the whole store unsavable.
TEST_F(PrefsTest, StringThatIsNotUtf8IsSavedWithAReplacementCharacter) {
  Prefs::Open(file);
  // The byte 0xff never occurs in UTF-8; it comes back as U+FFFD, which is the three bytes ef bf
  // bd.
  Prefs::SetString("bad", "a\xff");
  Prefs::SetInt("other", 4);
  ASSERT_TRUE(Prefs::Save());
  Reopen();
  EXPECT_EQ(Prefs::GetString("bad"), "a\xef\xbf\xbd");
  EXPECT_EQ(Prefs::GetInt("other"), 4);
}

TEST_F(PrefsTest, ReadingWithAnotherTypeGivesTheDefault) {
  // No file is open here: values can be set and read in memory alone. Setting a key again with
  // another type replaces both value and type.
  Prefs::SetInt("key", 3);
  EXPECT_EQ(Prefs::GetFloat("key", 1.5f), 1.5f);
  EXPECT_EQ(Prefs::GetString("key", "d"), "d");

  Prefs::SetString("key", "text");
  EXPECT_EQ(Prefs::GetInt("key", 9), 9);
  EXPECT_EQ(Prefs::GetString("key"), "text");

  Prefs::SetFloat("key", 2.5f);
  EXPECT_EQ(Prefs::GetInt("key", 9), 9);
  EXPECT_EQ(Prefs::GetString("key", "d"), "d");
  EXPECT_EQ(Prefs::GetFloat("key"), 2.5f);
}

TEST_F(PrefsTest, TypeSurvivesTheFile) {
  Prefs::Open(file);
  // A whole float must not turn into an int on its way through JSON: 3.0f read as an int gives the
  // default -1.
  Prefs::SetFloat("whole", 3.0f);
  Prefs::SetInt("count", 3);
  ASSERT_TRUE(Prefs::Save());
  Reopen();
  EXPECT_EQ(Prefs::GetInt("whole", -1), -1);
  EXPECT_EQ(Prefs::GetFloat("whole"), 3.0f);
  EXPECT_EQ(Prefs::GetFloat("count", -1), -1);
  EXPECT_EQ(Prefs::GetInt("count"), 3);
}

TEST_F(PrefsTest, AbsentKeysGiveTheDefaults) {
  EXPECT_EQ(Prefs::GetInt("absent"), 0);
  EXPECT_EQ(Prefs::GetInt("absent", -4), -4);
  EXPECT_EQ(Prefs::GetFloat("absent"), 0.0f);
  EXPECT_EQ(Prefs::GetString("absent"), "");
  EXPECT_FALSE(Prefs::HasKey("absent"));
}

TEST_F(PrefsTest, DeletedKeysAreGoneFromMemoryAndFile) {
  Prefs::Open(file);
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  Prefs::DeleteKey("a");
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_TRUE(Prefs::HasKey("b"));
  ASSERT_TRUE(Prefs::Save());
  Reopen();
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_EQ(Prefs::GetInt("b"), 2);

  Prefs::DeleteAll();
  ASSERT_TRUE(Prefs::Save());
  Reopen();
  EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsTest, OpenReplacesWhatWasInMemory) {
  Prefs::SetInt("unsaved", 1);
  Prefs::Open(file);
  EXPECT_FALSE(Prefs::HasKey("unsaved"));
}

TEST_F(PrefsTest, MissingFileIsAnEmptyStoreWithoutError) {
  Prefs::Open(file);
  EXPECT_FALSE(Prefs::HasKey("anything"));
  EXPECT_EQ(Log::Captured().size(), 0u);
  Prefs::SetInt("a", 1);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_TRUE(Files::Exists(file));
  EXPECT_FALSE(Files::Exists(file + ".corrupt"));
}

// Every write replaces the file with a new one, so an unchanged inode means no write.
TEST_F(PrefsTest, SaveWritesOnlyWhenSomethingChangedSinceTheLastSave) {
  // Uses EXPECT because ASSERT returns without a value and cannot stand in a lambda that returns
  // one.
  auto inode = [&] {
    struct stat st {};
    EXPECT_EQ(stat(file.c_str(), &st), 0);
    return st.st_ino;
  };
  Prefs::Open(file);
  Prefs::SetInt("a", 1);
  ASSERT_TRUE(Prefs::Save());
  ino_t first = inode();
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(inode(), first);
  Prefs::SetInt("a", 2);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_NE(inode(), first);
  Reopen();
  EXPECT_EQ(Prefs::GetInt("a"), 2);
  // A store just opened is written at its first save, even unchanged.
  ino_t reopened = inode();
  ASSERT_TRUE(Prefs::Save());
  EXPECT_NE(inode(), reopened);
}

TEST_F(PrefsTest, SaveWithoutAFileFailsWithAnError) {
  Prefs::SetInt("a", 1);
  EXPECT_FALSE(Prefs::Save());
  // Exactly one line, so the failed save is reported once.
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(Log::Captured()[0].level, LogLevel::Error);
}

TEST_F(PrefsTest, UnusableFileIsKeptAsideAndNeverOverwritten) {
  // Covers broken JSON, a wrong root, entries without exactly one known type, and values that do
  // not fit. 2147483648 is one past the largest int32_t, and 1e300 is far beyond the float maximum
  // of about 3.4e38. In the row with "good", one bad entry makes the whole file unusable, so the
  // valid key is not loaded either.
  const std::string cases[] = {
      "",
      "{\"a\": {\"int\": 1}",
      "[1, 2]",
      "{\"a\": 3}",
      "{\"a\": {}}",
      "{\"a\": {\"int\": 1.5}}",
      "{\"a\": {\"int\": 2147483648}}",
      "{\"a\": {\"int\": \"1\"}}",
      "{\"a\": {\"string\": 1}}",
      "{\"a\": {\"float\": \"1.5\"}}",
      "{\"a\": {\"bool\": true}}",
      "{\"a\": {\"int\": 1, \"float\": 2}}",
      "{\"good\": {\"int\": 1}, \"a\": {\"int\": null}}",
      "{\"a\": {\"float\": 1e300}}",
      "{\"a\": {\"float\": -1e400}}",
      "{\"a\": {\"string\": " + std::string(300, '[') + std::string(300, ']') + "}}",
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text);
    // An older kept file is already in the way, so the check below shows that the newer damaged
    // file takes its place.
    ASSERT_TRUE(Files::WriteAllText(file + ".corrupt", "an older corrupt file"));
    ASSERT_TRUE(Files::WriteAllText(file, text));
    Log::ClearCaptured();

    Reopen();

    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("good"));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(Files::ReadAllText(file + ".corrupt"), text);
    ASSERT_EQ(Log::Captured().size(), 1u);
    const auto& line = Log::Captured()[0];
    EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_NE(line.text.find(file), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("kept aside as " + file + ".corrupt"), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("starts empty"), std::string::npos) << line.text;

    // The store stays usable after the damaged file was moved: a new save creates the file afresh
    // and leaves the kept copy alone.
    Prefs::SetInt("fresh", 1);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(Files::ReadAllText(file + ".corrupt"), text);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
  }
}

TEST_F(PrefsTest, UnreadableFileIsKeptAside) {
  // A folder in the file's place cannot be read as text. It is moved aside like a damaged file,
  // which frees the path for the save below.
  std::filesystem::create_directory(file);
  Prefs::Open(file);
  EXPECT_TRUE(std::filesystem::is_directory(file + ".corrupt"));
  EXPECT_TRUE(Log::Contains("kept aside"));
  Prefs::SetInt("a", 1);
  EXPECT_TRUE(Prefs::Save());
}

// Two large stores (megabytes, so a write takes a while) that differ in every value and in size,
// so a file that mixes them, or is cut short, matches neither.
void FillStore(char which) {
  // Without this, B would keep keys 750 to 999 from A and the two stores would no longer be
  // distinct.
  Prefs::DeleteAll();
  const std::string filler(1000, which);
  int count = which == 'A' ? 1000 : 750;
  for (int i = 0; i < count; ++i) {
    std::string key = "key" + std::to_string(i);
    if (which == 'A') {
      Prefs::SetInt(key, i);
    } else {
      Prefs::SetFloat(key, static_cast<float>(i) + 0.5f);
    }
    Prefs::SetString(key + "_text", filler + std::to_string(i));
  }
  Prefs::SetString("which", std::string(1, which));
}

// Gives the exact text of a complete save, against which the killed saves are compared byte for
// byte. A failed read gives an empty text; if both reads fail, the caller's ASSERT_NE stops the
// test.
std::string SavedText(const std::string& path, char which) {
  Prefs::Open(path);
  FillStore(which);
  EXPECT_TRUE(Prefs::Save());
  Prefs::Close();
  return Files::ReadAllText(path).value_or("");
}

// Body of the forked child. It leaves through _exit, so the exit handlers and buffered output
// inherited from the test process are not run a second time.
[[noreturn]] void SaveForever(const std::string& path, int readyPipe) {
  // Has the kernel kill this process when its parent ends, so a test that stops early leaves no
  // endless saver behind.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  Log::SetOutputEnabled(false);
  Prefs::Open(path);
  for (long round = 0;; ++round) {
    // Alternating the stores changes every value, so each Save has something to write.
    FillStore(round % 2 == 0 ? 'A' : 'B');
    if (!Prefs::Save()) _exit(2);
    // The byte is sent after the first complete save, so the parent never looks for a file that
    // does not exist yet.
    if (round == 0) {
      char ready = 1;
      if (write(readyPipe, &ready, 1) != 1) _exit(3);
    }
  }
}

// Waits for the next file event in the folder that matches `mask`; false if none comes within a
// few seconds (the saving process is stuck, gone, or never takes that step). It spins rather
// than sleeps, so the kill follows the event before the saver has gone much further.
bool AwaitEvent(int inotify, uint32_t mask) {
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // One read can return several events, and the kernel lays them out as inotify_event structures,
  // hence the alignment.
  alignas(inotify_event) char buffer[4096];
  while (std::chrono::steady_clock::now() < giveUp) {
    ssize_t got = read(inotify, buffer, sizeof buffer);
    // The descriptor is non-blocking, so EAGAIN only means that nothing has happened yet.
    if (got < 0 && errno == EAGAIN) continue;
    if (got <= 0) return false;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->mask & mask) return true;
      // Events vary in length: the fixed header is followed by len bytes holding the file name.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return false;
}

TEST_F(PrefsTest, KilledWhileSavingLeavesOneWholeStore) {
  const std::string textA = SavedText(folder / "a.json", 'A');
  const std::string textB = SavedText(folder / "b.json", 'B');
  ASSERT_NE(textA, textB);
  // A separate folder, so the listing at the end holds only what the killed saves left behind.
  TempFolder saves;
  const std::string path = saves / "prefs.json";
  // Each kill waits for one step of a save in progress, then a little longer, so the kills land
  // in every phase of a save; most land as a file is opened, where an overwrite in place would be
  // caught half-written.
  constexpr uint32_t kStart = IN_OPEN | IN_CREATE;
  struct Moment {
    uint32_t step;  // 0: no step, only the delay
    useconds_t extra;
  };
  // For example, {kStart, 20} kills 20 microseconds after a file is opened or created, while {0,
  // 500} waits for no event and kills after 500 microseconds.
  const Moment moments[] = {
      {kStart, 0},        {kStart, 0}, {kStart, 20},        {IN_MODIFY, 0},    {IN_CLOSE_WRITE, 0},
      {IN_MOVED_TO, 0},   {kStart, 0}, {kStart, 50},        {IN_MODIFY, 100},  {IN_CLOSE_WRITE, 20},
      {IN_MOVED_TO, 100}, {kStart, 0}, {kStart, 200},       {IN_MODIFY, 1000}, {0, 500},
      {0, 3000},          {kStart, 0}, {IN_MOVED_TO, 2000}, {0, 20000},        {kStart, 5},
  };
  std::string lastSeen;

  for (const auto& [step, extra] : moments) {
    SCOPED_TRACE(testing::Message() << "kill after event mask " << step << " +" << extra << " us");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      SaveForever(path, ready[1]);
    }
    // The parent must give up its copy of the write end; otherwise read would block forever
    // instead of returning 0 if the child dies before its first save.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the saving process stopped";
    close(ready[0]);
    // Watching starts after the first save, so every event seen belongs to a save in progress.
    int inotify = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(inotify, 0);
    ASSERT_GE(inotify_add_watch(inotify, saves.Path().c_str(),
                                IN_OPEN | IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO),
              0);
    // Checked only after the child has been killed and reaped, because an assertion failing here
    // would leave it running.
    bool seen = step == 0 || AwaitEvent(inotify, step);
    close(inotify);
    usleep(extra);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(seen) << "no save step was seen";
    // False if the child left through _exit, which happens when a save or the ready byte failed.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself";

    auto onDisk = Files::ReadAllText(path);
    ASSERT_TRUE(onDisk.has_value());
    // Compared inside ASSERT_TRUE, so a failure prints the size and not the large texts
    // themselves.
    ASSERT_TRUE(*onDisk == textA || *onDisk == textB)
        << "torn file of " << onDisk->size() << " bytes";

    lastSeen = *onDisk == textA ? "A" : "B";
  }
  // Opening the survivor of the last kill must log nothing and give the store that was seen on
  // disk.
  Prefs::Open(path);
  EXPECT_EQ(Log::Captured().size(), 0u);
  EXPECT_EQ(Prefs::GetString("which"), lastSeen);
  // Leftover temporaries of killed saves have names no reader takes for the store.
  for (const auto& leftover : Files::ListFiles(saves.Path())) {
    if (leftover == path) continue;
    std::string name = std::filesystem::path(leftover).filename().string();
    // rfind with position 0 looks only at the start of the name, so this is a prefix check.
    EXPECT_EQ(name.rfind(".prefs.json.", 0), 0u) << name;
    EXPECT_TRUE(name.ends_with(".tmp")) << name;
  }
  EXPECT_FALSE(Files::Exists(path + ".corrupt"));
}

}  // namespace
}  // namespace velbrook::engine
