/*
 * Takes the preference store through one cycle per input: opened on a file holding the input, read
 * as three types, changed, saved and closed.
 */
#include <filesystem>

#include "engine/core/files/Prefs.h"
#include "tests/fuzz/FuzzHost.h"

using namespace velbrook;

// The preference store's file: opened, read, written back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& host = fuzz::FuzzHost::Get();
  std::string file = host.WriteScratch("prefs/prefs.json", fuzz::AsText(data, size));
  engine::Prefs::Open(file);
  (void)engine::Prefs::GetInt("LevelReachedEp1");
  (void)engine::Prefs::GetFloat("musicVolume");
  (void)engine::Prefs::GetString("game_language");
  engine::Prefs::SetInt("fuzz", 1);
  engine::Prefs::Save();
  engine::Prefs::Close();
  std::error_code ec;
  // A copy set aside under this name must not carry over to the next input.
  std::filesystem::remove(file + ".corrupt", ec);
  return 0;
}
