/*
 * Loads each input as a project file, then takes each layer index to its name and back, so the
 * lookups run on whatever names the input gave.
 */
#include "engine/core/files/Project.h"
#include "engine/core/reflection/TypeInfo.h"
#include "tests/fuzz/FuzzHost.h"

using namespace velbrook;

// content/project.json: layers, tags, the collision matrix, the scene list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& host = fuzz::FuzzHost::Get();
  std::string file = host.WriteScratch("project.json", fuzz::AsText(data, size));
  engine::LoadContext ctx(file);
  engine::Project project = engine::Project::Load(file, ctx);
  for (int layer = 0; layer < engine::Project::kLayerCount; ++layer)
    (void)project.NameToLayer(project.LayerToName(layer));
  return 0;
}
