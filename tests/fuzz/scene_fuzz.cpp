#include <vector>

#include "engine/core/loop/Engine.h"
#include "engine/core/loop/Scene.h"
#include "engine/core/loop/SceneLoader.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/TypeInfo.h"
#include "tests/fuzz/FuzzHost.h"

using namespace velbrook;

// A scene file built the way the validator builds it (prefabs come from the real content).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzHost::Get();
  auto json = fuzz::ParseInput(data, size);
  if (!json) return 0;
  engine::LoadContext ctx("fuzz.scene.json");
  engine::Scene scratch;
  std::vector<engine::GameObject*> roots = engine::SceneLoader::BuildScene(*json, scratch, ctx);
  for (engine::GameObject* root : roots) engine::DestroyNow(root);
  engine::Engine::Current().FlushDestroyed();
  return 0;
}
