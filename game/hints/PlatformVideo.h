#pragma once

#include <memory>

#include "engine/core/files/Asset.h"

namespace velbrook::engine {
class VideoClip;
}

namespace velbrook::hoistling {

class LocalizedSoundBase;

// A video hint's picture, for the touch and the gamepad console editions, and its spoken track.
class PlatformVideo : public engine::DataAsset {
 public:
  std::shared_ptr<engine::VideoClip> video_Touch;
  std::shared_ptr<engine::VideoClip> video_Switch;
  std::shared_ptr<LocalizedSoundBase> speak;

  // The host has no console edition, so this is always the touch clip.
  std::shared_ptr<engine::VideoClip> GetVideoClip() const { return video_Touch; }
  std::shared_ptr<LocalizedSoundBase> GetLocalizedSound() const { return speak; }

  static void Describe(engine::TypeDescriber<PlatformVideo>& d);
};

}  // namespace velbrook::hoistling
