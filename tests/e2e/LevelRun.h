#pragma once

#include <string>

#include "engine/core/reflection/Json.h"

namespace velbrook::test {

// What the program printed on both streams, and its exit status (-1 when it did not exit).
struct ProgramOutput {
  int status = -1;
  std::string output;
};

// Runs the program with arguments (trusted, test-made).
ProgramOutput RunProgram(const std::string& arguments);

// What a headless run of the whole program left behind: its exit status, everything it printed,
// its --report and the preference store it saved on quitting.
struct ProgramRun {
  int status = -1;
  std::string output;
  engine::Json report;
  engine::Json prefs;
};

// The JSON file, or an empty object with a test failure naming the file.
engine::Json ReadJson(const std::string& path);

// Runs the program headless from the start-up with `level` opened first and `script` as its
// input, in a data folder of its own; `length` is the run's length on the command line
// ("--seconds 20", "--frames 900 --seed 7").
ProgramRun RunLevel(const std::string& level, const engine::Json& script,
                    const std::string& length);

}  // namespace velbrook::test
