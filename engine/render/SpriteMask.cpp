#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/core/Reflection.h"

namespace velbrook::engine {

namespace {
std::vector<SpriteMask*>& Registry() {
  static std::vector<SpriteMask*> masks;
  return masks;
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

void SpriteMask::OnDisable() {
  std::erase(Registry(), this);
}

}  // namespace velbrook::engine
