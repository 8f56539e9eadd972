// speech_builder --locales DIR --output DIR [--espeak PATH | --no-espeak] [--verbose]
// Speaks every line of DIR/<locale>/speech/<Table>.json into
// OUTPUT/speech/<locale>/<Table>/<entry>.wav.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tools/sound_generator/Signal.h"
#include "tools/sound_generator/Subprocess.h"
#include "tools/sound_generator/WavFile.h"
#include "tools/speech_builder/LocaleTables.h"
#include "tools/speech_builder/SpeechRenderer.h"

namespace {

namespace fs = std::filesystem;
using namespace velbrook::hoistling::tools;

// Kept apart from exit status 1, which stands for a failure while running.
constexpr int kUsageError = 2;
// Each of these needs a folder under --locales, and a voice in SpeechRenderer::VoiceFor when
// espeak-ng is used.
const std::vector<std::string> kLocales = {"da", "en", "fr"};
constexpr unsigned kMaxWorkers = 8;

struct Options {
  fs::path locales;
  fs::path output;
  std::optional<fs::path> espeak;
  bool noEspeak = false;
  bool verbose = false;
};

// One unit of work for the pool. `error` stays empty on success, which is how Run tells good lines
// from failed ones afterwards.
struct Line {
  std::string locale;
  std::string text;
  fs::path output;
  std::string label;
  std::string error;
};

int Usage(const std::string& problem) {
  fmt::print(stderr,
             "speech_builder: {}\nusage: speech_builder --locales DIR --output DIR "
             "[--espeak PATH | --no-espeak] [--verbose]\n",
             problem);
  return kUsageError;
}

// Returns the problem to show, or nullopt when the options are usable. A repeated option
// overwrites its earlier value.
std::optional<std::string> ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that needs a value but comes last matches no branch below, so a trailing
    // "--output" is reported as an unexpected argument.
    const bool hasValue = i + 1 < argc;
    if (arg == "--locales" && hasValue) {
      options.locales = argv[++i];
    } else if (arg == "--output" && hasValue) {
      options.output = argv[++i];
    } else if (arg == "--espeak" && hasValue) {
      options.espeak = fs::path(argv[++i]);
    } else if (arg == "--no-espeak") {
      options.noEspeak = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else {
      return fmt::format("unexpected argument '{}'", arg);
    }
  }
  if (options.locales.empty() || options.output.empty())
    return "--locales and --output are required";
  if (options.espeak && options.noEspeak) return "--espeak and --no-espeak exclude each other";
  return std::nullopt;
}

// Nullopt selects tones. Not finding espeak-ng on the path is no error, but a path given by the
// user that cannot be executed is, so an explicit wish is not silently replaced by tones.
std::optional<fs::path> ChooseEspeak(const Options& options) {
  if (options.noEspeak) {
    fmt::print("espeak-ng not used: spoken lines are replaced by tones of their length\n");
    return std::nullopt;
  }
  if (options.espeak) {
    if (access(options.espeak->c_str(), X_OK) != 0) {
      throw std::runtime_error(
          fmt::format("{} is not a program that can be run", options.espeak->string()));
    }
    return options.espeak;
  }
  std::optional<fs::path> found = FindOnPath("espeak-ng");
  if (!found)
    fmt::print("espeak-ng not found: spoken lines are replaced by tones of their length\n");
  return found;
}

std::vector<Line> CollectLines(const Options& options,
                               const std::map<std::string, LocaleTableSet>& all) {
  std::vector<Line> lines;
  for (const auto& [locale, tables] : all) {
    for (const auto& [table, entries] : tables) {
      const fs::path dir = options.output / "speech" / locale / table;
      // Done here, on one thread, so the folders exist before any worker opens a file in them.
      fs::create_directories(dir);
      for (const auto& [entry, text] : entries) {
        // The values are matched to Line's fields by position, so the two must keep the same
        // order.
        lines.push_back({locale, text, dir / (entry + ".wav"),
                         fmt::format("{}/{}/{}", locale, table, entry), ""});
      }
    }
  }
  return lines;
}

// Lines are independent, so they are spoken in parallel; each file depends only on its own text.
void RenderAll(const SpeechRenderer& renderer, std::vector<Line>& lines) {
  // Shared by all workers: each increment hands out an index once, so no two threads touch the
  // same Line. The vector must not grow while they run, since that would move its elements.
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t i = next++; i < lines.size(); i = next++) {
      try {
        renderer.Render(lines[i].locale, lines[i].text, lines[i].output, lines[i].label);
      } catch (const std::exception& error) {
        // An exception that left a thread's function would end the whole program. Storing it lets
        // the remaining lines go on and leaves the printing to the main thread.
        lines[i].error = error.what();
      }
    }
  };
  // hardware_concurrency() may return 0 when the count is unknown, which becomes 1 here; 16
  // becomes 8.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
  std::vector<std::thread> pool;
  // Each thread copies the closure, but its captures are references, so all use the same counter
  // and lines. Joining before the return keeps those references valid.
  for (unsigned w = 0; w < workers; ++w) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
}

void Report(const Line& line) {
  // Measures the file as read back from disk, so the figures describe the 16-bit result rather
  // than the samples in memory.
  const Audio audio = WavFile::Read(line.output);
  const Levels levels = MeasureLevels(audio.samples);
  fmt::print("{:<40} {:7.3f} s  peak {:6.1f} dBFS  rms {:6.1f} dBFS\n", line.label,
             static_cast<double>(audio.samples.size()) / audio.sampleRate, ToDecibels(levels.peak),
             ToDecibels(levels.rms));
}

// Loads and compares all tables before anything is written, then renders and reports in the order
// the lines were collected, whatever order the workers finished in. Returns the exit status.
int Run(const Options& options) {
  std::map<std::string, LocaleTableSet> all;
  for (const std::string& locale : kLocales) {
    all[locale] = LoadLocaleTables(options.locales / locale / "speech");
  }
  const std::vector<std::string> missing = FindMissingEntries(all);
  for (const std::string& problem : missing) fmt::print(stderr, "speech_builder: {}\n", problem);
  // Every gap has been printed by now, so they can be mended in one go. No output folder has been
  // created yet.
  if (!missing.empty()) return 1;
  const SpeechRenderer renderer(ChooseEspeak(options));
  std::vector<Line> lines = CollectLines(options, all);
  RenderAll(renderer, lines);
  int failures = 0;
  for (const Line& line : lines) {
    if (!line.error.empty()) {
      fmt::print(stderr, "speech_builder: {}\n", line.error);
      ++failures;
    } else if (options.verbose) {
      Report(line);
    }
  }
  // One failed line makes the run fail, but the files of the lines that succeeded stay in place.
  if (failures > 0) return 1;
  fmt::print("speech_builder: wrote {} lines {}\n", lines.size(),
             renderer.speaks() ? "spoken by espeak-ng" : "as tones");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const auto problem = ParseOptions(argc, argv, options)) return Usage(*problem);
  try {
    return Run(options);
  } catch (const std::exception& error) {
    // Reached by errors that concern the whole run, such as an unreadable table; errors of single
    // lines are caught in the workers.
    fmt::print(stderr, "speech_builder: {}\n", error.what());
    return 1;
  }
}
