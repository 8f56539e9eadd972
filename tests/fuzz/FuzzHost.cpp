/*
 * Sets up the engine that the fuzz targets share, with a temporary folder for its data and for
 * inputs that loaders read from disk. The first call of Get builds everything, and an exit handler
 * removes the folder.
 */
#include "tests/fuzz/FuzzHost.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/app/EngineModules.h"
#include "engine/core/files/Log.h"
#include "engine/core/files/Paths.h"
#include "engine/core/loop/Engine.h"
#include "game/GameModules.h"

namespace velbrook::fuzz {
namespace fs = std::filesystem;

namespace {

std::string MakeScratch() {
  // mkdtemp overwrites the six X characters in place, so the string becomes the real folder name.
  std::string pattern = (fs::temp_directory_path() / "hoistling-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

void RemoveScratch() {
  // With an error code remove_all reports failures without throwing; an exception leaving an exit
  // handler would end the process.
  std::error_code ec;
  fs::remove_all(FuzzHost::Get().scratch(), ec);
}

}  // namespace

FuzzHost& FuzzHost::Get() {
  // Never destroyed: a fuzzer leaves through exit() at any point, and the engine must not be
  // torn down under a loader that is still running.
  static FuzzHost* host = new FuzzHost();
  return *host;
}

FuzzHost::FuzzHost() : scratch_(MakeScratch()) {
  engine::Log::SetOutputEnabled(false);
  // Set before the engine is made, so that it starts with the scratch folder as its data path.
  engine::Paths::SetPersistentDataPath(scratch_ + "/data");
  engine::EngineOptions options;
  options.modules = engine::EngineModules(hoistling::GameModules());
  new engine::Engine(options);
  std::atexit(RemoveScratch);
}

std::string FuzzHost::WriteScratch(const std::string& relative, std::string_view data) const {
  fs::path path = fs::path(scratch_) / relative;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  return path.string();
}

std::optional<engine::Json> ParseInput(const uint8_t* data, size_t size) {
  return engine::ParseJson(AsText(data, size));
}

}  // namespace velbrook::fuzz
