#include <filesystem>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/SpriteAtlas.h"
#include "tests/fuzz/FuzzHost.h"

using namespace velbrook;

namespace {

// The pages that the seeds in tests/fuzz/seeds/bundle_atlas/ name: a 1x1 PNG and a 2x2 raw page
// as the bundle packer writes them.
constexpr unsigned char kPage[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99,
    0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

std::string RawPage() {
  std::string page = "RGBA";
  page += std::string("\x02\0\0\0\x02\0\0\0", 8);
  page += std::string(2 * 2 * 4, '\xff');
  return page;
}

const std::string& BundleFolder() {
  static const std::string folder = [] {
    auto& host = fuzz::FuzzHost::Get();
    host.WriteScratch("Android/fuzz_bundle/page.rgba", RawPage());
    std::string page = host.WriteScratch("Android/fuzz_bundle/page.png",
                                         {reinterpret_cast<const char*>(kPage), sizeof kPage});
    return std::filesystem::path(page).parent_path().string();
  }();
  return folder;
}

}  // namespace

// A sprite table inside an asset bundle, loaded through the bundle as the workshop loads its
// parts, its sprites handed out, and the bundle unloaded with its objects.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = BundleFolder();
  std::string table = folder + "/Parts_Atlas.json";
  fuzz::FuzzHost::Get().WriteScratch("Android/fuzz_bundle/Parts_Atlas.json",
                                     fuzz::AsText(data, size));
  auto bundle = engine::AssetBundle::LoadFromFile(folder);
  if (!bundle) return 0;
  if (auto atlas = bundle->LoadAsset<engine::SpriteAtlas>("Parts_Atlas")) {
    for (const auto& sprite : atlas->GetSprites()) (void)atlas->GetSprite(sprite->name());
  }
  bundle->Unload(true);
  std::error_code ec;
  std::filesystem::remove(table, ec);
  return 0;
}
