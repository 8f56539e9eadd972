/*
 * Feeds each input to the sprite table loader as a file on disk. A one-time setup puts a page
 * image beside the tables and points the generated folder at the scratch area. After that a run
 * writes its table, loads it by name, looks up the sprites it lists and deletes the file.
 */
#include <atomic>
#include <string>

#include "engine/core/files/Paths.h"
#include "engine/render/AtlasFile.h"
#include "tests/fuzz/FuzzHost.h"

using namespace velbrook;

namespace {

// A 1x1 PNG, the page that the seeds in tests/fuzz/seeds/atlas/ name.
constexpr unsigned char kPage[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99,
    0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

const std::string& Generated() {
  // The static initialiser runs once per process, on the first input, so the page and the path are
  // in place before a table is looked up.
  static const std::string folder = [] {
    auto& host = fuzz::FuzzHost::Get();
    host.WriteScratch("generated/atlases/page.png",
                      {reinterpret_cast<const char*>(kPage), sizeof kPage});
    engine::Paths::SetGeneratedPath(host.scratch() + "/generated");
    return host.scratch() + "/generated";
  }();
  return folder;
}

}  // namespace

// A sprite table of the atlas builder. Tables are cached by name, so each input gets its own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::atomic<unsigned> counter{0};
  const std::string& generated = Generated();
  std::string name = "fuzz" + std::to_string(counter++);
  auto& host = fuzz::FuzzHost::Get();
  std::string file =
      host.WriteScratch("generated/atlases/" + name + ".json", fuzz::AsText(data, size));
  std::string error;
  auto atlas = engine::AtlasFile::Get(name, error);
  if (atlas) {
    for (const std::string& sprite : atlas->SpriteNames()) (void)atlas->Find(sprite);
  }
  // Names are not reused within a run, so without this the folder would gain one file per input.
  std::remove(file.c_str());
  (void)generated;
  return 0;
}
