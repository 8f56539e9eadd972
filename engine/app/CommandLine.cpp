/*
 * Turns the argument list into a CommandLine in one pass from left to right, stopping at the first
 * argument it cannot accept. Options are matched exactly, a value is the argument that follows its
 * option, and a repeated option overwrites its earlier value. Nothing is printed or carried out
 * here: the caller gets either a complete set of options or a message in `error`.
 */
#include "engine/app/CommandLine.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/app/InputScript.h"
#include "engine/core/loop/Application.h"

namespace velbrook::engine {
namespace {

// The whole text must be consumed, so "12x" fails because reading stops at the x. from_chars also
// refuses leading spaces, a plus sign and values too large for T.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// "1280x720" splits at index 4 into 1280 and 720, while "1280x720x2" fails on its second half. A
// failed call may already have written w, but Parse then drops the whole struct.
bool ParseSize(const std::string& text, int& w, int& h) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 &&
         h > 0 && w <= Screen::kMaxSide && h <= Screen::kMaxSide;
}

// The --frames limit expressed in seconds at 60 frames a second, so both options allow the same
// length of run.
constexpr uint64_t kMaxSeconds = InputScript::kLastFrame / 60;

}  // namespace

const char* CommandLine::Usage() {
  return "usage: hoistling [options]\n"
         "  --help                  print this text and exit\n"
         "  --version               print the version and build id and exit\n"
         "  --headless              run without a window or sound device\n"
         "  --seconds N | --frames N  length of a headless run\n"
         "  --scene NAME            open this scene first (the start-up still runs)\n"
         "  --script FILE           replay recorded or written input\n"
         "  --record FILE           record this session's input\n"
         "  --report FILE           write what the run ended with (scenes, sounds) as JSON\n"
         "  --screenshot-every N --screenshot-dir DIR\n"
         "  --data-dir DIR          persistent data folder\n"
         "  --language da|en|fr     --seed N   --log   --size WxH\n"
         "  --hash                  print a hash of every object's transform at the end\n"
         "  --validate              check all content, exit non-zero on error\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
  CommandLine c;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the value, so the loop does not read it again as an option. Whatever comes
    // next is taken: "--scene --log" asks for a scene called "--log".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = fmt::format("{} needs a value", a);
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a mistake later in the line is reported instead of the help
      // text.
      c.help = true;
    } else if (a == "--version") {
      c.version = true;
    } else if (a == "--headless") {
      c.headless = true;
    } else if (a == "--validate") {
      c.validate = true;
    } else if (a == "--hash") {
      c.hash = true;
    } else if (a == "--log") {
      c.log = true;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(v)) return std::nullopt;
      // Written so that "nan" fails too; "inf" would make a run that never ends.
      if (!ParseNumber(v, s) || !(s >= 0 && s <= kMaxSeconds)) {
        error = fmt::format("--seconds needs a number of seconds from 0 to {}, not \"{}\"",
                            kMaxSeconds, v);
        return std::nullopt;
      }
      // Set only when the option is given, which keeps a length of 0 apart from no length at all.
      c.seconds = s;
    } else if (a == "--frames") {
      uint64_t f = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, f) || f > InputScript::kLastFrame) {
        error = fmt::format("--frames needs a whole number from 0 to {}, not \"{}\"",
                            InputScript::kLastFrame, v);
        return std::nullopt;
      }
      c.frames = f;
    } else if (a == "--scene") {
      if (!value(c.scene)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(c.script)) return std::nullopt;
    } else if (a == "--record") {
      if (!value(c.record)) return std::nullopt;
    } else if (a == "--report") {
      if (!value(c.report)) return std::nullopt;
    } else if (a == "--screenshot-every") {
      if (!value(v)) return std::nullopt;
      // The target is a signed int, so a negative number parses and has to be turned away here.
      if (!ParseNumber(v, c.screenshotEvery) || c.screenshotEvery <= 0) {
        error = fmt::format("--screenshot-every needs a positive number of frames, not \"{}\"", v);
        return std::nullopt;
      }
    } else if (a == "--screenshot-dir") {
      if (!value(c.screenshotDir)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(c.dataDir)) return std::nullopt;
    } else if (a == "--language") {
      if (!value(c.language)) return std::nullopt;
      if (c.language != "da" && c.language != "en" && c.language != "fr") {
        error = fmt::format("--language takes da, en or fr, not \"{}\"", c.language);
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // Reading into 32 unsigned bits makes both -1 and 4294967296 errors.
      if (!ParseNumber(v, c.seed)) {
        error = fmt::format("--seed needs a whole number, not \"{}\"", v);
        return std::nullopt;
      }
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      if (!ParseSize(v, c.width, c.height)) {
        error =
            fmt::format("--size takes WIDTHxHEIGHT up to {0}x{0}, such as 1280x720, not \"{1}\"",
                        Screen::kMaxSide, v);
        return std::nullopt;
      }
    } else {
      error = fmt::format("unknown option \"{}\"", a);
      return std::nullopt;
    }
  }
  // Tested after the loop so that the two options can come in either order. A folder without
  // --screenshot-every is accepted.
  if (c.screenshotEvery > 0 && c.screenshotDir.empty()) {
    error = "--screenshot-every needs --screenshot-dir";
    return std::nullopt;
  }
  return c;
}

}  // namespace velbrook::engine
