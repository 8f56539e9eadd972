#include "engine/core/files/Asset.h"
#include "engine/core/files/Assets.h"
#include "engine/core/reflection/TypeInfo.h"
#include "tests/fuzz/FuzzHost.h"

using namespace velbrook;

// A data asset file of any described kind ({ "type": NAME, fields... }).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& host = fuzz::FuzzHost::Get();
  std::string file = host.WriteScratch("assets/fuzz.json", fuzz::AsText(data, size));
  engine::LoadContext ctx(file);
  engine::Assets::LoadDataAssetFile(file, engine::TypeOf<engine::DataAsset>(), ctx);
  engine::Assets::UnloadUnused();
  return 0;
}
