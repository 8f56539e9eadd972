/*
 * Starts the program through a shell and gathers what it printed together with the files it wrote.
 * RunLevel writes the script into a fresh folder, hands the command line to RunProgram, which
 * blocks until the program ends, and then parses the report and preferences through ReadJson.
 */
#include "tests/e2e/LevelRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "engine/core/files/Files.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {

using engine::Json;

Json ReadJson(const std::string& path) {
  std::string error;
  auto json = engine::ParseJson(engine::Files::ReadAllText(path).value_or(""), &error);
  // A non-fatal check, so the caller carries on with an empty object and can still show the
  // program's output.
  EXPECT_TRUE(json) << path << ": " << error;
  return json ? *json : Json::object();
}

ProgramOutput RunProgram(const std::string& arguments) {
  std::string command = std::string(HOISTLING_EXE) + " " + arguments + " 2>&1";
  ProgramOutput run;
  FILE* pipe = popen(command.c_str(), "r");
  // Without a pipe the result keeps its default status of -1 and empty output.
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
    run.output.append(buffer.data(), n);
  int status = pclose(pipe);
  // pclose gives a wait status rather than the exit code: on Linux an exit code of 2 arrives as
  // 512.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

ProgramRun RunLevel(const std::string& level, const Json& script, const std::string& length) {
  TempFolder folder;
  const std::string& dir = folder.Path();
  EXPECT_TRUE(engine::Files::WriteAllText(dir + "/script.json", script.dump()));
  ProgramOutput program =
      RunProgram("--headless --log " + length + " --scene " + level + " --data-dir " + dir +
                 " --report " + dir + "/report.json --script " + dir + "/script.json");
  ProgramRun run;
  run.status = program.status;
  run.output = program.output;
  run.report = ReadJson(dir + "/report.json");
  run.prefs = ReadJson(dir + "/prefs/prefs.json");
  return run;
}

}  // namespace velbrook::test
