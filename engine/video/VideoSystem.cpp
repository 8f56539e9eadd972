#include "engine/video/VideoSystem.h"

#include <algorithm>

#include "engine/core/loop/Engine.h"
#include "engine/video/VideoPlayer.h"

namespace velbrook::engine {

VideoSystem::VideoSystem(Engine& engine) : engine_(engine) {}

VideoSystem& VideoSystem::Get() {
  return *Engine::Current().GetSystem<VideoSystem>();
}

void VideoSystem::OnFrameStart() {
  const Clock& clock = engine_.clock();
  // A copy: listeners of the players' events may enable or disable players. Kept between
  // frames, so that a steady frame allocates nothing.
  snapshot_.assign(players_.begin(), players_.end());
  for (const Ref<VideoPlayer>& player : snapshot_) {
    if (player && player->isActiveAndEnabled())
      player->Advance(clock.deltaTime, clock.unscaledDeltaTime);
  }
}

void VideoSystem::OnRender() {
  snapshot_.assign(players_.begin(), players_.end());
  for (const Ref<VideoPlayer>& player : snapshot_) {
    if (player && player->isActiveAndEnabled()) player->Present();
  }
}

void VideoSystem::Add(VideoPlayer& player) {
  players_.push_back(&player);
}

void VideoSystem::Remove(VideoPlayer& player) {
  std::erase_if(players_, [&](const Ref<VideoPlayer>& p) { return !p || p.get() == &player; });
}

// Before the render system, which draws in the same phase.

}  // namespace velbrook::engine
