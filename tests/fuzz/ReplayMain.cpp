// Runs a fuzz target over files instead of fuzzing, so any compiler can replay the corpora:
//   TARGET [DIR:SUFFIX | FILE]...
// A DIR:SUFFIX argument replays every file under DIR whose name ends with SUFFIX; a folder that
// does not exist counts as empty, so a crash folder may be absent.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
namespace fs = std::filesystem;

std::vector<fs::path> FilesOf(const std::string& argument) {
  size_t colon = argument.rfind(':');
  if (colon == std::string::npos) return {argument};
  fs::path dir = argument.substr(0, colon);
  std::string suffix = argument.substr(colon + 1);
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
    std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with("."))
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    for (const fs::path& file : FilesOf(argv[i])) {
      std::ifstream in(file, std::ios::binary);
      if (!in) {
        std::fprintf(stderr, "replay: cannot read %s\n", file.c_str());
        return 1;
      }
      std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
      std::fprintf(stderr, "replay: %s\n", file.c_str());
      LLVMFuzzerTestOneInput(data.data(), data.size());
      ++replayed;
    }
  }
  std::printf("replayed %d input%s\n", replayed, replayed == 1 ? "" : "s");
  return replayed > 0 ? 0 : 1;
}
