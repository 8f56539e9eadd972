/*
 * Tests the sound generator from two sides: as a child process that turns a JSON description into
 * WAV files, and through direct calls to RenderEffect. The process tests write into temporary
 * folders, then read back the exit code, the printed output and the files. The description that
 * was the input also supplies the expected durations, volumes and loops, so the same helpers serve
 * the small fixture and the game's own effects. A table of faulty descriptions checks that a
 * rejected document is reported by effect and leaves no files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tools/sound_generator/EffectParams.h"
#include "tools/sound_generator/EffectSynth.h"
#include "tools/sound_generator/Signal.h"
#include "tools/sound_generator/Subprocess.h"
#include "tools/sound_generator/WavFile.h"

namespace velbrook::hoistling::tools {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kFixture = fs::path(HOISTLING_FIXTURES_DIR) / "sounds" / "effects_small.json";
const fs::path kContentEffects = fs::path(HOISTLING_CONTENT_DIR) / "sounds" / "effects.json";

// A file that cannot be opened gives parse an empty stream; it throws, and the test fails instead
// of carrying on with an empty document.
json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  return json::parse(in);
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Running the real executable puts its argument handling, exit code and messages under test along
// with the sound.
ProcessResult Generate(const fs::path& effects, const fs::path& output, bool verbose = false) {
  std::vector<std::string> argv{SOUND_GENERATOR_EXE, "--effects", effects.string(), "--output",
                                output.string()};
  if (verbose) argv.push_back("--verbose");
  return RunProcess(argv);
}

// Returns bare file names, sorted because directory_iterator promises no order, so that two
// folders can be compared. A folder that was never created counts as empty.
std::vector<fs::path> FilesIn(const fs::path& dir) {
  std::vector<fs::path> files;
  if (!fs::exists(dir)) return files;
  for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  return files;
}

// The largest jump between neighbouring samples inside the file.
double LargestStep(const std::vector<float>& s) {
  // Stays 0 for fewer than two samples.
  double largest = 0.0;
  for (size_t i = 1; i < s.size(); ++i)
    largest = std::max(largest, static_cast<double>(std::fabs(s[i] - s[i - 1])));
  return largest;
}

// Every effect of `document` was written with its duration, near -3 dBFS times its volume,
// never at full scale, audibly, and (unless it loops) starting and ending without a click.
void ExpectWellFormed(const json& document, const fs::path& dir) {
  for (const json& effect : document["effects"]) {
    const std::string name = effect["name"];
    SCOPED_TRACE(name);
    const Audio audio = WavFile::Read(dir / (name + ".wav"));
    EXPECT_EQ(audio.sampleRate, 44100);
    // A duration of 0.6 s means 26460 frames at 44100 Hz. The sample count is compared directly
    // with the frames, with one frame of leeway for rounding.
    const double expectedFrames = std::round(effect["duration"].get<double>() * 44100.0);
    EXPECT_NEAR(static_cast<double>(audio.samples.size()), expectedFrames, 1.0);
    const Levels levels = MeasureLevels(audio.samples);
    const double volume = effect.value("volume", 1.0);
    EXPECT_LT(levels.peak, 1.0);
    // Volume scales the amplitude, which in decibels is an addition: volume 1 expects -3 dBFS,
    // volume 0.5 about -9 dBFS.
    EXPECT_NEAR(ToDecibels(levels.peak), -3.0 + ToDecibels(volume), 0.1);
    // The average level may lie at most 40 dB below the peak, so a lone spike in a silent file
    // does not pass.
    EXPECT_GT(levels.rms, levels.peak / 100.0) << "almost silent";
    // Loops are exempt because their ends have to meet each other rather than silence;
    // ExpectSeamlessLoops covers them.
    if (!effect.value("loop", false)) {
      EXPECT_LT(std::fabs(audio.samples.front()), 0.01);
      EXPECT_LT(std::fabs(audio.samples.back()), 0.01);
    }
  }
}

// A loop's last sample must flow into its first like any two neighbours inside it.
void ExpectSeamlessLoops(const json& document, const fs::path& dir) {
  for (const json& effect : document["effects"]) {
    if (!effect.value("loop", false)) continue;
    const std::string name = effect["name"];
    SCOPED_TRACE(name);
    const Audio audio = WavFile::Read(dir / (name + ".wav"));
    // The limit comes from the file itself, so a noisy loop may have a larger jump at the seam
    // than a smooth hum.
    const double seam = std::fabs(audio.samples.front() - audio.samples.back());
    EXPECT_LE(seam, LargestStep(audio.samples));
  }
}

TEST(SoundGenerator, SameInputGivesByteIdenticalFiles) {
  // The folder object needs a name of its own: the directory is deleted as soon as the object is
  // destroyed.
  test::TempFolder firstFolder;
  const fs::path first = firstFolder.Path();
  test::TempFolder secondFolder;
  const fs::path second = secondFolder.Path();
  ASSERT_EQ(Generate(kFixture, first).exitCode, 0);
  ASSERT_EQ(Generate(kFixture, second).exitCode, 0);
  const auto names = FilesIn(first);
  // Comparing with the number of effects keeps two equally empty folders from passing as
  // identical.
  ASSERT_EQ(names.size(), ReadJson(kFixture)["effects"].size());
  ASSERT_EQ(names, FilesIn(second));
  for (const fs::path& name : names) {
    EXPECT_EQ(ReadBytes(first / name), ReadBytes(second / name)) << name;
  }
}

TEST(SoundGenerator, WritesRequestedDurationSoftlyNormalised) {
  test::TempFolder outFolder;
  const fs::path out = outFolder.Path();
  ASSERT_EQ(Generate(kFixture, out).exitCode, 0);
  const json document = ReadJson(kFixture);
  ExpectWellFormed(document, out);
  ExpectSeamlessLoops(document, out);
}

TEST(SoundGenerator, VerboseReportsLevelsOfEveryFile) {
  test::TempFolder outFolder;
  const fs::path out = outFolder.Path();
  const ProcessResult run = Generate(kFixture, out, true);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const json document = ReadJson(kFixture);
  for (const json& effect : document["effects"]) {
    const std::string name = effect["name"];
    // The trailing space stops a name from being found merely as the start of a longer one, as
    // "flip" would be in "flip_up".
    EXPECT_NE(run.output.find(name + " "), std::string::npos) << name;
  }
  // The match includes the column padding, so a change to the report's layout fails here. It also
  // needs at least one effect in the fixture that peaks at -3.0 dBFS, that is, at a volume of
  // about 1.
  EXPECT_NE(run.output.find("peak   -3.0 dBFS"), std::string::npos) << run.output;
}

// `name` becomes the test's name suffix, so it must be unique and limited to letters, digits and
// underscores. `effect` holds a JSON array, which lets one case add several effects, and all the
// `expected` texts must appear in the output.
struct BadCase {
  const char* name;
  const char* effect;
  std::vector<std::string> expected;
};

class BadDescription : public testing::TestWithParam<BadCase> {};

// A valid effect stands before the bad ones, so an empty output folder shows that the whole
// document is checked before the first file is written.
TEST_P(BadDescription, FailsNamingTheEffectAndWritesNothing) {
  test::TempFolder dirFolder;
  const fs::path dir = dirFolder.Path();
  const json good = {{"name", "fine"}, {"kind", "tone"}, {"duration", 0.1}};
  // json::array is spelled out because nlohmann's plain braces choose between array and object by
  // their contents, and this must be a list.
  json document = {{"effects", json::array({good})}};
  for (const json& bad : json::parse(GetParam().effect)) document["effects"].push_back(bad);
  const fs::path file = dir / "effects.json";
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // child process reads it.
  std::ofstream(file) << document.dump(2);
  const fs::path out = dir / "out";
  const ProcessResult run = Generate(file, out);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  for (const std::string& text : GetParam().expected) {
    EXPECT_NE(run.output.find(text), std::string::npos)
        << "missing '" << text << "' in " << run.output;
  }
  EXPECT_TRUE(FilesIn(out).empty());
  // A name of "../evil" joined to the output folder would land here, one level above it.
  EXPECT_FALSE(fs::exists(dir / "evil.wav"));
}

// Some numbers matter. NameMissing expects '#2' because the valid effect takes the first place;
// layers are counted from 1 too. Four notes at tempo 120 last 1.0 s, so each takes 0.25 s, far
// short of the 3 s asked for. 18446744073709551615 is the largest unsigned 64-bit value: converted
// to a signed integer it would become -1, a valid semitone, so the range has to be checked before
// any such conversion.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDescription,
    testing::Values(
        BadCase{"UnknownKind",
                R"([{"name": "wobbly", "kind": "kazoo", "duration": 1}])",
                {"effect 'wobbly'", "unknown kind 'kazoo'"}},
        BadCase{"NegativeDuration",
                R"([{"name": "backwards", "kind": "tone", "duration": -1}])",
                {"effect 'backwards'", "'duration'"}},
        BadCase{"MisspeltParameter",
                R"([{"name": "typo", "kind": "tone", "duration": 0.2, "frequncy": 300}])",
                {"effect 'typo'", "unknown parameter 'frequncy'"}},
        BadCase{"ParameterNotANumber",
                R"([{"name": "wordy", "kind": "tone", "duration": 0.2, "frequency": "high"}])",
                {"effect 'wordy'", "'frequency' must be a number"}},
        BadCase{"PopThatLoops",
                R"([{"name": "pop_loop", "kind": "pop", "duration": 0.2, "loop": true}])",
                {"effect 'pop_loop'", "cannot loop"}},
        BadCase{"LoopWithAnEnvelope",
                R"([{"name": "hum", "kind": "motor_hum", "duration": 1, "loop": true,
                     "release": 0.1}])",
                {"effect 'hum'", "takes no attack, decay or release"}},
        BadCase{"NameLeavingTheFolder",
                R"([{"name": "../evil", "kind": "tone", "duration": 0.2}])",
                {"effect '../evil'", "the name must"}},
        BadCase{"NameUsedTwice",
                R"([{"name": "twice", "kind": "pop", "duration": 0.1},
                    {"name": "twice", "kind": "pop", "duration": 0.1}])",
                {"effect 'twice'", "used twice"}},
        BadCase{"NameMissing",
                R"([{"kind": "tone", "duration": 0.2}])",
                {"effect '#2'", "'name' is required"}},
        BadCase{"FrequencyOutOfRange",
                R"([{"name": "hush", "kind": "tone", "duration": 0.2, "frequency": 30000}])",
                {"effect 'hush'", "'frequency' must be between"}},
        BadCase{"MelodyShorterThanTheDuration",
                R"([{"name": "tune", "kind": "music", "duration": 3, "tempo": 120,
                     "melody": [0, 2, 4, 5]}])",
                {"effect 'tune'", "the melody lasts 1.0000 s but the duration is 3.0000 s"}},
        BadCase{"MelodyNoteBeyondAWholeNumber",
                R"([{"name": "tune", "kind": "music", "duration": 1, "tempo": 120,
                     "melody": [0, -9223372036854775808]}])",
                {"effect 'tune'", "not a semitone from -48 to 48"}},
        BadCase{"MelodyNoteThatWouldWrap",
                R"([{"name": "tune", "kind": "music", "duration": 1, "tempo": 120,
                     "melody": [0, 18446744073709551615]}])",
                {"effect 'tune'", "not a semitone from -48 to 48"}},
        BadCase{"UnknownLayerKind",
                R"([{"name": "stack", "kind": "layers", "duration": 0.5,
                     "layers": [{"kind": "pop"}, {"kind": "nope"}]}])",
                {"effect 'stack layer 2'", "unknown kind 'nope'"}},
        BadCase{"TooManyNotes",
                R"([{"name": "overfull", "kind": "jingle", "duration": 0.2, "notes": 8}])",
                {"effect 'overfull'", "the notes need"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The text breaks off inside an object, so parsing fails before there is an effect to name and the
// message has to name the file.
TEST(SoundGenerator, UnreadableJsonNamesTheFile) {
  test::TempFolder dirFolder;
  const fs::path dir = dirFolder.Path();
  const fs::path file = dir / "broken.json";
  std::ofstream(file) << R"({"effects": [ {"name": "x", )";
  const ProcessResult run = Generate(file, dir / "out");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("broken.json is not valid JSON"), std::string::npos) << run.output;
}

TEST(SoundGenerator, EveryKindRendersWithItsDefaults) {
  for (std::string_view kind : KindNames()) {
    // These two are described elsewhere with a list of layers or a melody, which the bare
    // description below does not have.
    if (kind == "layers" || kind == "music") continue;
    SCOPED_TRACE(kind);
    const json description = {{"name", "probe"}, {"kind", kind}, {"duration", 0.6}};
    const Effect effect = RenderEffect(description, "probe");
    EXPECT_EQ(effect.samples.size(), 26460u);
    // Samples straight from RenderEffect have not been through a WAV file, so the tolerance can be
    // far tighter than the 0.1 dB used for files.
    EXPECT_NEAR(MeasureLevels(effect.samples).peak, kPeakTarget, 1e-6);
  }
}

// Rendering seed 1 twice must match sample for sample, which also rules out random state carried
// over between calls. Nothing but the seed changes before the last comparison.
TEST(SoundGenerator, SeedChangesTheNoiseAndOnlyTheSeed) {
  json description = {{"name", "hiss"}, {"kind", "noise_burst"}, {"duration", 0.2}, {"seed", 1}};
  const Effect first = RenderEffect(description, "hiss");
  EXPECT_EQ(first.samples, RenderEffect(description, "hiss").samples);
  description["seed"] = 2;
  EXPECT_NE(first.samples, RenderEffect(description, "hiss").samples);
}

// At tempo 120 a beat is 0.5 s, so a step of 0.5 makes slots of 0.25 s and the four slots fill the
// 1.0 s duration. The last note starts at 0.75 s and its tail reaches past the end; looped, that
// tail must be heard at the start, and played once, the start must stay silent.
TEST(SoundGenerator, LoopedMusicRingsOnIntoItsStart) {
  // The first slot is a rest: whatever sounds there is the last note and the echo wrapping round.
  json tune = {{"name", "tune"},    {"kind", "music"}, {"duration", 1.0},
               {"tempo", 120},      {"step", 0.5},     {"melody", {nullptr, 0, 4, 7}},
               {"note_decay", 0.3}, {"echo", 0.0}};
  // Measures the first 2000 samples, about 45 ms, well inside the opening rest of 11025 samples.
  const auto head = [](const Effect& e) {
    return MeasureLevels(std::vector<float>(e.samples.begin(), e.samples.begin() + 2000)).rms;
  };
  tune["loop"] = true;
  const Effect looped = RenderEffect(tune, "tune");
  tune["loop"] = false;
  const Effect once = RenderEffect(tune, "tune");
  // The two limits lie a factor of 200 apart, so a faint residue cannot pass for a wrapped note.
  EXPECT_GT(head(looped), 0.02);
  EXPECT_LT(head(once), 1e-4);
}

// Holds the game's real effects to the same rules as the fixture, so an edit to effects.json that
// spoils a level, a length or a loop fails here. The verbose report goes into the message if the
// run itself fails.
TEST(SoundGenerator, ContentEffectsRenderCleanly) {
  test::TempFolder outFolder;
  const fs::path out = outFolder.Path();
  const ProcessResult run = Generate(kContentEffects, out, true);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const json document = ReadJson(kContentEffects);
  ExpectWellFormed(document, out);
  ExpectSeamlessLoops(document, out);
}

// The list is kept by hand and checked one way: a missing name fails, an extra effect in the
// content does not. A sound newly used by the game has to be added here to be covered.
TEST(SoundGenerator, ContentHasTheEffectsTheGameAsksFor) {
  const char* required[] = {"ui_click",           "ui_select",
                            "flip_basic_up",      "flip_basicsmall_up",
                            "flip_basic_down",    "flip_basicsmall_down",
                            "flip_move_up",       "flip_movesmall_up",
                            "flip_move_down",     "flip_movesmall_down",
                            "flip_zoom_up",       "flip_zoomsmall_up",
                            "flip_zoom_down",     "flip_zoomsmall_down",
                            "flip_background_up", "flip_background_down",
                            "crane_arm_motor",    "hook_grab",
                            "hook_release",       "crate_land_light",
                            "crate_slide_light",  "splash",
                            "whoosh_throw",       "mouse_cheer",
                            "jingle_collect",     "break_smash",
                            "magnet_hum",         "music_loop_menu",
                            "music_loop_level"};
  std::set<std::string> names;
  const json document = ReadJson(kContentEffects);
  for (const json& effect : document["effects"]) {
    names.insert(effect["name"].get<std::string>());
  }
  for (const char* name : required) EXPECT_TRUE(names.contains(name)) << name;
}

}  // namespace
}  // namespace velbrook::hoistling::tools
