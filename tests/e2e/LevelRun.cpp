#include "tests/e2e/LevelRun.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "engine/core/Files.h"

namespace velbrook::test {

namespace fs = std::filesystem;
using engine::Json;

Json ReadJson(const std::string& path) {
  std::string error;
  auto json = engine::ParseJson(engine::Files::ReadAllText(path).value_or(""), &error);
  EXPECT_TRUE(json) << path << ": " << error;
  return json ? *json : Json::object();
}

ProgramRun RunLevel(const std::string& level, const Json& script, const std::string& length) {
  std::string pattern = (fs::temp_directory_path() / "hoistling-level-XXXXXX").string();
  std::string dir = mkdtemp(pattern.data());
  EXPECT_TRUE(engine::Files::WriteAllText(dir + "/script.json", script.dump()));
  std::string command = std::string(HOISTLING_EXE) + " --headless --log " + length + " --scene " +
                        level + " --data-dir " + dir + " --report " + dir +
                        "/report.json --script " + dir + "/script.json 2>&1";
  ProgramRun run;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
      run.output.append(buffer.data(), n);
    run.status = pclose(pipe);
  }
  run.report = ReadJson(dir + "/report.json");
  run.prefs = ReadJson(dir + "/prefs/prefs.json");
  fs::remove_all(dir);
  return run;
}

}  // namespace velbrook::test
