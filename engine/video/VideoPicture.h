#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Ref.h"
#include "engine/video/VideoModes.h"

namespace velbrook::engine {

class Camera;
class GameObject;
class Image;
class SpriteRenderer;
class VideoClip;
class VideoPlayer;
struct VideoLayerState;

// The child objects that draw a video player's picture: a background and one object per layer,
// under a root placed before a camera (sprite renderers) or inside a UI image (images).
class VideoPicture {
 public:
  GameObject* root() const { return root_.get(); }
  // Brings the objects up to date with the frame, making them for the player's render mode and
  // target first when needed. `layers` false shows only the background.
  void Show(VideoPlayer& player, const VideoClip& clip, const std::vector<VideoLayerState>& frame,
            Color background, bool layers);
  void Hide();
  // Gone at once, or at the end of the frame when `deferred`.
  void Destroy(bool deferred);

 private:
  bool IsBuiltFor(const VideoPlayer& player, const VideoClip& clip) const;
  void Build(VideoPlayer& player, const VideoClip& clip);
  bool PlaceBeforeCamera(const VideoPlayer& player, const VideoClip& clip);
  bool PlaceInImage(const VideoPlayer& player, const VideoClip& clip);
  void ShowLayers(const VideoClip& clip, const std::vector<VideoLayerState>& frame, bool layers);
  void SetObjectLayer(int layer);

  Ref<GameObject> root_;
  std::vector<Ref<GameObject>> layerObjects_;
  std::vector<Ref<SpriteRenderer>> layerSprites_;
  std::vector<Ref<Image>> layerImages_;
  Ref<SpriteRenderer> backgroundSprite_;
  Ref<Image> backgroundImage_;
  const VideoClip* builtClip_ = nullptr;
  VideoRenderMode builtMode_ = VideoRenderMode::APIOnly;
  Ref<Image> builtImage_;
  int objectLayer_ = -1;
};

}  // namespace velbrook::engine
