/*
 * Keeps the list of enabled renderers from which a frame is built, and tells the other behaviours
 * on an object when its renderer comes into view or leaves it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace velbrook::engine {
namespace {
std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> renderers;
  return renderers;
}
}  // namespace

void Renderer::Describe(TypeDescriber<Renderer>& d) {
  d.Base<Behaviour>()
      .Field("sortingLayerName", &Renderer::sortingLayerName)
      .Field("sortingOrder", &Renderer::sortingOrder);
}

const std::vector<Renderer*>& Renderer::all() {
  return Registry();
}

void Renderer::OnEnable() {
  Registry().push_back(this);
}

void Renderer::OnDisable() {
  std::erase(Registry(), this);
  // A disabled renderer is no longer collected, so it reports itself unseen here.
  SetVisible(false);
}

void Renderer::SetVisible(bool visible) {
  if (visible_ == visible) return;
  // Set before the hooks run, so a hook that asks isVisible gets the new state.
  visible_ = visible;
  // Copied: a hook may add or remove components.
  std::vector<Ref<Behaviour>> targets;
  for (Behaviour* b : gameObject().GetComponents<Behaviour>()) {
    if (b != this) targets.emplace_back(b);
  }
  for (const Ref<Behaviour>& b : targets) {
    // Checked at each turn, since an earlier hook may have destroyed or disabled this one.
    if (!b || !b->isActiveAndEnabled()) continue;
    if (visible) {
      b->OnBecameVisible();
    } else {
      b->OnBecameInvisible();
    }
  }
}

}  // namespace velbrook::engine
