#include <filesystem>

#include "engine/core/files/Files.h"
#include "game/collectibles/CollectibleSaveFile.h"
#include "tests/fuzz/FuzzHost.h"

using namespace velbrook;

// The collectible save file as the levels and the workshop read it, then written back and read
// again, so a store that loads once also survives its own save.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& host = fuzz::FuzzHost::Get();
  std::string file = host.WriteScratch(
      std::string("data/") + hoistling::CollectibleSaveFile::kFileName, fuzz::AsText(data, size));
  for (int episode = 0; episode <= 5; ++episode)
    (void)hoistling::CollectibleSaveFile::CollectedNames(episode);
  hoistling::CollectibleSaveHolder holder = hoistling::CollectibleSaveFile::Load();
  hoistling::CollectibleSaveFile::Save(holder);
  for (int episode = 0; episode <= 5; ++episode)
    (void)hoistling::CollectibleSaveFile::CollectedNames(episode);
  std::error_code ec;
  std::filesystem::remove(file, ec);
  std::filesystem::remove(file + ".corrupt", ec);
  return 0;
}
