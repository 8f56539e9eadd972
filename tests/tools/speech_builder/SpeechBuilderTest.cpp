/*
 * Runs the speech builder executable on folders of locale tables and checks its exit code, its
 * printed messages and the WAV files it leaves behind. Build assembles the command line for tones
 * or espeak mode, and WriteTables fills temporary locale folders for cases the fixtures do not
 * cover. The character counting test and the two content tests at the end start no process: they
 * call the table functions directly. Tests that need espeak skip themselves when its configured
 * path is empty, so the tone tests carry the checks on such a machine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tools/sound_generator/Signal.h"
#include "tools/sound_generator/Subprocess.h"
#include "tools/sound_generator/WavFile.h"
#include "tools/speech_builder/LocaleTables.h"

namespace velbrook::hoistling::tools {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kFixtureLocales = fs::path(HOISTLING_FIXTURES_DIR) / "speech" / "locales";
const fs::path kContentLocales = fs::path(HOISTLING_CONTENT_DIR) / "locales";
const std::string kEspeak = ESPEAK_NG_EXE;
// Each name is both a folder under the locales input and a folder under the speech output.
const char* kLocales[] = {"da", "en", "fr"};

// A missing or malformed file makes json::parse throw, which fails the calling test.
json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  return json::parse(in);
}

// Binary mode rules out newline translation, so two files compare byte for byte.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Writes the same table into every locale, with `overrides` replacing entries per locale.
void WriteTables(const fs::path& locales, const std::string& table, const json& entries) {
  for (const char* locale : kLocales) {
    fs::create_directories(locales / locale / "speech");
    // The stream is a temporary, closed at the end of the statement, so the table is complete on
    // disk before the builder starts.
    std::ofstream(locales / locale / "speech" / (table + ".json")) << entries.dump(2);
  }
}

ProcessResult Build(const fs::path& locales, const fs::path& output, const std::string& mode) {
  std::vector<std::string> argv{SPEECH_BUILDER_EXE, "--locales",     locales.string(),
                                "--output",         output.string(), "--verbose"};
  // Any mode other than "tones" takes the espeak branch.
  if (mode == "tones") {
    argv.push_back("--no-espeak");
  } else {
    argv.insert(argv.end(), {"--espeak", kEspeak});
  }
  return RunProcess(argv);
}

TEST(SpeechBuilder, WithoutEspeakEachLineBecomesAToneOfItsSpokenLength) {
  test::TempFolder outFolder;
  const fs::path out = outFolder.Path();
  const ProcessResult run = Build(kFixtureLocales, out, "tones");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("spoken lines are replaced by tones of their length"),
            std::string::npos);
  for (const char* locale : kLocales) {
    const json table = ReadJson(kFixtureLocales / locale / "speech" / "Speak_Test.json");
    for (const auto& [entry, text] : table.items()) {
      SCOPED_TRACE(std::string(locale) + "/" + entry);
      // The folder order changes between input and output: <locale>/speech/<table>.json is read,
      // speech/<locale>/<table>/<entry>.wav is written.
      const Audio audio = WavFile::Read(out / "speech" / locale / "Speak_Test" / (entry + ".wav"));
      const double characters = static_cast<double>(CountCharacters(text.get<std::string>()));
      // Each character counts for 0.075 s, with a floor of 0.8 s. Ten characters would give 0.75 s
      // and are raised to 0.8 s; twenty give 1.5 s. The tolerance below is one sample, because a
      // length can only be a whole number of samples.
      const double seconds = std::max(0.8, 0.075 * characters);
      EXPECT_NEAR(static_cast<double>(audio.samples.size()) / audio.sampleRate, seconds,
                  1.0 / audio.sampleRate);
      // The two limits work as a pair: the peak keeps the tone quiet, and the rms rejects a silent
      // file that would pass the length check.
      const Levels levels = MeasureLevels(audio.samples);
      EXPECT_LT(levels.peak, 0.5) << "a stand-in tone should stay soft";
      EXPECT_GT(levels.rms, 0.05);
    }
  }
}

TEST(SpeechBuilder, CountsCharactersNotBytes) {
  EXPECT_EQ(CountCharacters("Hej"), 3u);
  // The four accented letters take two bytes each in UTF-8, so this text is 24 bytes long but
  // counts as 20. The French line below is 19 bytes and counts as 16.
  EXPECT_EQ(CountCharacters("Åh nej, æblet på øen"), 20u);
  EXPECT_EQ(CountCharacters("Où est l'élève ?"), 16u);
}

// The parameter is the mode handed to Build, so the same texts go through both ways of making
// sound.
class ShellText : public testing::TestWithParam<std::string> {};

TEST_P(ShellText, IsSpokenAsPlainTextAndRunsNothing) {
  if (GetParam() == "espeak" && kEspeak.empty()) GTEST_SKIP() << "espeak-ng is not installed";
  test::TempFolder dirFolder;
  const fs::path dir = dirFolder.Path();
  // This folder starts empty and every text below tries to create a file in it, so a single
  // leftover file shows that a text was acted on.
  const fs::path trap = dir / "trap";
  fs::create_directories(trap);
  const std::string t = trap.string();
  // The first four texts use shell syntax: a closing quote, two forms of command substitution, and
  // a pipe with a chained command. The last one starts with a dash and would be taken for espeak's
  // option to write a WAV file.
  const json entries = {{"quote", "\"; touch " + t + "/pwned1 #"},
                        {"subshell", "$(touch " + t + "/pwned2)"},
                        {"backticks", "`touch " + t + "/pwned3`"},
                        {"pipe", "hello | touch " + t + "/pwned4 && touch " + t + "/pwned5"},
                        {"option", "-w " + t + "/pwned6.wav"}};
  WriteTables(dir / "locales", "Speak_Tricky", entries);
  const ProcessResult run = Build(dir / "locales", dir / "out", GetParam());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::is_empty(trap)) << "a text was run as a command";
  for (const auto& [entry, text] : entries.items()) {
    const fs::path wav = dir / "out" / "speech" / "en" / "Speak_Tricky" / (entry + ".wav");
    // An empty trap alone would also result from dropping the texts, so each one must still have
    // produced sound.
    EXPECT_GT(WavFile::Read(wav).samples.size(), 0u) << entry;
  }
}

// The mode becomes the test name's suffix, which googletest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Modes, ShellText, testing::Values("tones", "espeak"),
                         [](const auto& info) { return info.param; });

TEST(SpeechBuilder, EspeakSpeaksEveryLineTheSameWayTwice) {
  if (kEspeak.empty()) GTEST_SKIP() << "espeak-ng is not installed";
  // Separate output folders keep the second build from finding files of the first.
  test::TempFolder firstFolder;
  const fs::path first = firstFolder.Path();
  test::TempFolder secondFolder;
  const fs::path second = secondFolder.Path();
  ASSERT_EQ(Build(kFixtureLocales, first, "espeak").exitCode, 0);
  ASSERT_EQ(Build(kFixtureLocales, second, "espeak").exitCode, 0);
  for (const char* locale : kLocales) {
    for (const char* entry : {"short", "long", "accents"}) {
      SCOPED_TRACE(std::string(locale) + "/" + entry);
      const fs::path file =
          fs::path("speech") / locale / "Speak_Test" / (std::string(entry) + ".wav");
      const Audio audio = WavFile::Read(first / file);
      // At least a quarter of a second is required: at 22050 Hz, more than 5512 samples.
      EXPECT_GT(audio.samples.size(), static_cast<size_t>(audio.sampleRate / 4));
      const Levels levels = MeasureLevels(audio.samples);
      // Lines must be levelled to one peak, whatever volume the voice had.
      EXPECT_NEAR(ToDecibels(levels.peak), -3.0, 0.1);
      EXPECT_GT(levels.rms, 0.01);
      // The whole file is compared, header included, so a varying header field would fail as well
      // as varying samples.
      EXPECT_EQ(ReadBytes(first / file), ReadBytes(second / file));
    }
  }
  // The longer sentence takes longer to say: espeak spoke the text, not something else.
  const auto seconds = [&](const char* entry) {
    const Audio a =
        WavFile::Read(first / "speech" / "en" / "Speak_Test" / (std::string(entry) + ".wav"));
    return static_cast<double>(a.samples.size()) / a.sampleRate;
  };
  EXPECT_GT(seconds("long"), 2.0 * seconds("short"));
}

TEST(SpeechBuilder, EntryMissingInOneLocaleFailsNamingIt) {
  test::TempFolder dirFolder;
  const fs::path dir = dirFolder.Path();
  WriteTables(dir / "locales", "Speak_Gap", {{"hello", "Hello"}, {"bye", "Bye"}});
  // Replaces the complete French table just written. Danish and English keep both entries, which
  // leaves exactly one gap to report.
  std::ofstream(dir / "locales" / "fr" / "speech" / "Speak_Gap.json") << R"({"hello": "Salut"})";
  const ProcessResult run = Build(dir / "locales", dir / "out", "tones");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("table Speak_Gap: entry 'bye' is missing in fr"), std::string::npos)
      << run.output;
  // Even "hello", which is present in every locale, must not be written when another entry has a
  // gap.
  EXPECT_FALSE(fs::exists(dir / "out" / "speech"));
}

// One malformed table: the test name suffix, the file name with its extension, the raw text to
// store, and a fragment the builder's output must contain.
struct BadTable {
  const char* name;
  const char* file;
  const char* contents;
  const char* expected;
};

class BadTables : public testing::TestWithParam<BadTable> {};

TEST_P(BadTables, FailClearlyAndWriteNothingOutside) {
  test::TempFolder dirFolder;
  const fs::path dir = dirFolder.Path();
  const fs::path locales = dir / "a" / "b" / "locales";
  for (const char* locale : kLocales) {
    fs::create_directories(locales / locale / "speech");
    // Every locale gets the same bad file, so the failure cannot come from a difference between
    // locales. The contents are written unparsed because some are not JSON at all.
    std::ofstream(locales / locale / "speech" / GetParam().file) << GetParam().contents;
  }
  const ProcessResult run = Build(locales, dir / "a" / "b" / "out", "tones");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find(GetParam().expected), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(dir / "a" / "b" / "out" / "speech"));
  EXPECT_FALSE(fs::exists(dir / "a" / "escape.wav"));
}

// The cases cover the entry name, the text's type and emptiness, the document's shape, its syntax
// and the table's file name. A number and an empty string share one message.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTables,
    testing::Values(
        BadTable{"EntryNameLeavingTheFolder", "Speak_X.json", R"({"../../../escape": "Hi"})",
                 "entry '../../../escape': names may use only letters"},
        BadTable{"TextNotAString", "Speak_X.json", R"({"hello": 3})",
                 "entry 'hello': the text must be a non-empty"},
        BadTable{"TextEmpty", "Speak_X.json", R"({"hello": ""})",
                 "entry 'hello': the text must be a non-empty"},
        BadTable{"NotAnObject", "Speak_X.json", R"(["hello"])", "Speak_X.json: must be an object"},
        BadTable{"NotJson", "Speak_X.json", R"({"hello": )", "Speak_X.json: not valid JSON"},
        BadTable{"TableNameWithASpace", "Speak X.json", R"({"hello": "Hi"})",
                 "table names may use only"}),
    [](const auto& info) { return std::string(info.param.name); });

// Content checks: every line and string the game asks for exists in all three languages.
LocaleTableSet LoadContent(const char* locale, const char* kind) {
  return LoadLocaleTables(kContentLocales / locale / kind);
}

TEST(SpeechBuilder, ContentTablesHaveEveryEntryInEveryLocale) {
  for (const char* kind : {"speech", "strings"}) {
    std::map<std::string, LocaleTableSet> all;
    // Keyed by locale, so that a reported gap can be traced to its language.
    for (const char* locale : kLocales) all[locale] = LoadContent(locale, kind);
    const std::vector<std::string> missing = FindMissingEntries(all);
    EXPECT_TRUE(missing.empty()) << kind << ": " << testing::PrintToString(missing);
  }
}

TEST(SpeechBuilder, ContentHasTheEpisodePrimersAndHints) {
  // Loading English is enough here, since the previous test requires the other locales to have the
  // same entries.
  const LocaleTableSet tables = LoadContent("en", "speech");
  // A fatal check, because at() on the next line would throw for an absent table.
  ASSERT_TRUE(tables.contains("Speak_General"));
  const LocaleTable& general = tables.at("Speak_General");
  for (int episode = 1; episode <= 7; ++episode) {
    EXPECT_TRUE(general.contains("EP" + std::to_string(episode) + "_Primer")) << episode;
  }
  for (const char* hint :
       {"hint_drag_crane", "hint_grab", "hint_release", "hint_water", "well_done", "try_again"}) {
    EXPECT_TRUE(general.contains(hint)) << hint;
  }
  ASSERT_TRUE(tables.contains("Speak_Solo_E1"));
  for (int level = 1; level <= 4; ++level) {
    for (const char* part : {"intro", "outro"}) {
      // Episode numbers are padded here but not in the primers: E01_L1_intro against EP1_Primer.
      const std::string entry = "E01_L" + std::to_string(level) + "_" + part;
      EXPECT_TRUE(tables.at("Speak_Solo_E1").contains(entry)) << entry;
    }
  }
}

}  // namespace
}  // namespace velbrook::hoistling::tools
