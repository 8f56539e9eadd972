#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

namespace velbrook::test {
namespace {

namespace fs = std::filesystem;

// Runs the program and returns everything it wrote, with its exit status.
std::string RunProgram(const std::string& arguments, int& status) {
  std::string command = std::string(HOISTLING_EXE) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string output;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  status = pclose(pipe);
  return output;
}

// The scripted session of tests/e2e/crane_carry.json: the finger drags the hook onto the
// container crate, rests past the pick-up delay, carries the crate to the right and lets it
// go with a flick. The test level's throw mark logs where the crate ended.
TEST(CraneCarry, AFlickThrowsTheCarriedCrateBeyondTheMark) {
  std::string dataDir = (fs::temp_directory_path() / "hoistling-crane-carry").string();
  fs::remove_all(dataDir);
  int status = -1;
  std::string output = RunProgram(
      "--headless --log --seconds 8 --scene E10_001_CraneTest --data-dir " + dataDir +
          " --script " + std::string(HOISTLING_SOURCE_DIR) + "/tests/e2e/crane_carry.json",
      status);
  fs::remove_all(dataDir);
  ASSERT_EQ(status, 0) << output;

  std::smatch end;
  std::regex line(R"(Crate_Container ends at x (-?[0-9.]+), the mark is at x (-?[0-9.]+))");
  ASSERT_TRUE(std::regex_search(output, end, line)) << output;
  float x = std::stof(end[1].str());
  float mark = std::stof(end[2].str());
  EXPECT_GT(x, mark) << "the crate landed short of the mark";
  EXPECT_NE(output.find("Crate_Container came to rest beyond the mark"), std::string::npos)
      << "it must have landed and stopped, not be flying past at the end";
}

}  // namespace
}  // namespace velbrook::test
