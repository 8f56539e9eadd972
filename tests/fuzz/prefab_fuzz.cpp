/*
 * Parses each input as JSON, builds one object tree from it in a local scene, resolves the
 * references put off during the build, then destroys the tree.
 */
#include <vector>

#include "engine/core/loop/Engine.h"
#include "engine/core/loop/Scene.h"
#include "engine/core/loop/SceneLoader.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/TypeInfo.h"
#include "tests/fuzz/FuzzHost.h"

using namespace velbrook;

// A prefab file: one object tree, its references resolved inside it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzHost::Get();
  auto json = fuzz::ParseInput(data, size);
  if (!json) return 0;
  engine::LoadContext ctx("fuzz.prefab.json");
  engine::Scene scratch;
  std::vector<engine::GameObject*> roots;
  if (engine::GameObject* root = engine::SceneLoader::BuildObject(*json, &scratch, nullptr, ctx))
    roots.push_back(root);
  // This also runs when the build gave no root, with an empty list.
  engine::SceneLoader::ResolveDeferred(ctx, roots);
  for (engine::GameObject* root : roots) engine::DestroyNow(root);
  // Flushed before the local scene goes out of scope and before the next input starts.
  engine::Engine::Current().FlushDestroyed();
  return 0;
}
