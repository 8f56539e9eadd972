// sound_generator --effects FILE --output DIR [--verbose]
// Renders every effect of FILE to DIR/<name>.wav (44.1 kHz, 16-bit, mono).
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/sound_generator/EffectParams.h"
#include "tools/sound_generator/EffectSynth.h"
#include "tools/sound_generator/Signal.h"
#include "tools/sound_generator/WavFile.h"

namespace {

using namespace velbrook::hoistling::tools;

// Exit code for a bad command line; failures while running return 1.
constexpr int kUsageError = 2;

struct Options {
  std::filesystem::path effects;
  std::filesystem::path output;
  bool verbose = false;
};

// Prints to standard error and returns the exit code, so main can pass it straight on.
int Usage(const std::string& problem) {
  fmt::print(
      stderr,
      "sound_generator: {}\nusage: sound_generator --effects FILE --output DIR [--verbose]\n",
      problem);
  return kUsageError;
}

// Stops at the first argument it cannot use and puts the reason in `problem`. If an option is
// repeated, the later value wins.
bool ParseOptions(int argc, char** argv, Options& options, std::string& problem) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that needs a value but comes last falls through to the final branch and is
    // reported as unexpected.
    const bool hasValue = i + 1 < argc;
    if (arg == "--effects" && hasValue) {
      // The increment consumes the value, so it is not read as an option on the next pass.
      options.effects = argv[++i];
    } else if (arg == "--output" && hasValue) {
      options.output = argv[++i];
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else {
      problem = fmt::format("unexpected argument '{}'", arg);
      return false;
    }
  }
  if (options.effects.empty() || options.output.empty()) {
    problem = "--effects and --output are required";
    return false;
  }
  return true;
}

// An unreadable file and malformed JSON both end as a runtime_error that names the path, which
// main prints.
nlohmann::json ReadDocument(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& error) {
    throw std::runtime_error(fmt::format("{} is not valid JSON: {}", path.string(), error.what()));
  }
}

// The length comes from the samples actually rendered, not from the requested duration.
void Report(const Effect& effect) {
  const Levels levels = MeasureLevels(effect.samples);
  fmt::print("{:<28} {:7.3f} s  peak {:6.1f} dBFS  rms {:6.1f} dBFS{}\n", effect.name,
             static_cast<double>(effect.samples.size()) / kSampleRate, ToDecibels(levels.peak),
             ToDecibels(levels.rms), effect.loop ? "  loop" : "");
}

int Run(const Options& options) {
  // Render everything before writing anything: a bad description leaves the old set intact.
  const std::vector<Effect> effects = RenderEffects(ReadDocument(options.effects));
  // Does nothing if the directory already exists. A failure throws, and main turns it into exit
  // code 1.
  std::filesystem::create_directories(options.output);
  for (const Effect& effect : effects) {
    // The effect's name becomes the file name, so an existing file for that effect is the one
    // addressed.
    WavFile::Write(options.output / (effect.name + ".wav"), effect.samples, kSampleRate);
    if (options.verbose) Report(effect);
  }
  fmt::print("sound_generator: wrote {} effects to {}\n", effects.size(), options.output.string());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string problem;
  // A bad command line ends here, before any file is read or written.
  if (!ParseOptions(argc, argv, options, problem)) return Usage(problem);
  try {
    return Run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "sound_generator: {}\n", error.what());
    return 1;
  }
}
