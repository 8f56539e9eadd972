/*
 * Keeps the list of enabled masks in the current engine's run state: OnEnable adds a mask and
 * OnDisable takes it out again.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/core/loop/Engine.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

namespace {
// The engine's enabled sprite masks.
struct EnabledMasks {
  std::vector<SpriteMask*> list;
};

std::vector<SpriteMask*>& Registry() {
  return Engine::Current().RunState<EnabledMasks>().list;
}
}  // namespace

void SpriteMask::Describe(TypeDescriber<SpriteMask>& d) {
  d.Base<Behaviour>()
      .Field("sprite", &SpriteMask::sprite)
      .Field("alphaCutoff", &SpriteMask::alphaCutoff);
}

const std::vector<SpriteMask*>& SpriteMask::all() {
  return Registry();
}

void SpriteMask::OnEnable() {
  Registry().push_back(this);
}

// The list holds bare pointers, so a mask must leave it before it is destroyed.
void SpriteMask::OnDisable() {
  std::erase(Registry(), this);
}

}  // namespace velbrook::engine
