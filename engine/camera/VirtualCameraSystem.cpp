/*
 * Keeps plain pointers to the enabled cameras and to the brains, picks the best camera on request
 * and updates the brains once per render phase. Adding twice or removing something absent has no
 * effect. Brains can come and go while OnRender walks their list, so inPass_ makes Remove leave a
 * null in the slot, which OnRender skips and erases at the end.
 */
#include "engine/camera/VirtualCameraSystem.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/loop/Engine.h"

namespace velbrook::engine {

VirtualCameraSystem::VirtualCameraSystem(Engine&) {}

VirtualCameraSystem::~VirtualCameraSystem() = default;

VirtualCameraSystem* VirtualCameraSystem::Current() {
  return Engine::Exists() ? Engine::Current().GetSystem<VirtualCameraSystem>() : nullptr;
}

void VirtualCameraSystem::Add(VirtualCamera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end())
    cameras_.push_back(&camera);
}

void VirtualCameraSystem::Remove(VirtualCamera& camera) {
  std::erase(cameras_, &camera);
}

void VirtualCameraSystem::Add(CameraBrain& brain) {
  if (std::find(brains_.begin(), brains_.end(), &brain) == brains_.end()) brains_.push_back(&brain);
}

void VirtualCameraSystem::Remove(CameraBrain& brain) {
  auto it = std::find(brains_.begin(), brains_.end(), &brain);
  if (it == brains_.end()) return;
  // A brain's events may disable brains while they run: emptied now, tidied after the pass.
  if (inPass_) {
    *it = nullptr;
  } else {
    brains_.erase(it);
  }
}

VirtualCamera* VirtualCameraSystem::Best() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* c : cameras_) {
    // Serials decide only between equal priorities: of two cameras at 10 with serials 3 and 5, the
    // second wins wherever it stands in the list.
    if (!best || c->Priority > best->Priority ||
        (c->Priority == best->Priority && c->activationSerial() > best->activationSerial()))
      best = c;
  }
  return best;
}

void VirtualCameraSystem::OnRender() {
  const Clock& clock = Engine::Current().clock();
  inPass_ = true;
  // Brains added during the pass land beyond this count and first run next frame. Indexing stays
  // valid when such an addition reallocates the vector, which iterators would not survive.
  size_t count = brains_.size();
  for (size_t i = 0; i < count; ++i) {
    CameraBrain* brain = brains_[i];
    if (!brain) continue;
    brain->ManualUpdate(
        static_cast<float>(brain->m_IgnoreTimeScale ? clock.unscaledDeltaTime : clock.deltaTime));
  }
  inPass_ = false;
  std::erase(brains_, nullptr);
}

}  // namespace velbrook::engine
