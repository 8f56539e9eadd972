#pragma once

#include <vector>

#include "engine/core/loop/EngineSystem.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {

class Engine;
class VideoPlayer;

// Moves every enabled video player on at the start of a frame (finishing preparations first)
// and brings their pictures up to date just before the frame is drawn.
class VideoSystem : public EngineSystem {
 public:
  explicit VideoSystem(Engine& engine);
  static VideoSystem& Get();

  void OnFrameStart() override;
  void OnRender() override;

 private:
  friend class VideoPlayer;
  void Add(VideoPlayer& player);
  void Remove(VideoPlayer& player);

  Engine& engine_;
  std::vector<Ref<VideoPlayer>> players_;
  std::vector<Ref<VideoPlayer>> snapshot_;
};

}  // namespace velbrook::engine
