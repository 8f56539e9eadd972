#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoModes.h"
#include "engine/video/VideoPicture.h"

namespace velbrook::engine {

class Camera;
class Image;
template <class T>
class TypeDescriber;

// Plays a video clip.
//
// Timing: Prepare completes at the start of the next frame, where `prepareCompleted` is raised;
// Play on an unprepared player prepares it first (raising the event too) and plays from there.
// The play time advances at the start of each later frame by the frame time times
// `playbackSpeed`, so a clip of length L has reached its end in the first frame at least L / speed
// after the one it started in; `loopPointReached` is raised then. A looping player starts over;
// otherwise it stops on the last frame, which stays in the picture until Stop or another Play.
// Stop rewinds, hides the picture and releases the preparation.
//
// The picture is made of child objects the player drives: sprite renderers placed before the
// camera (the camera modes; `targetCamera`, else the main camera), or images inside the
// `targetImage` rectangle (UIImage). They take the object layer of the player's object when the
// camera sees it, else the first layer the camera sees.
class VideoPlayer : public Behaviour {
 public:
  bool playOnAwake = true;
  bool isLooping = false;
  // 0 or more.
  float playbackSpeed = 1;
  VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
  Ref<Camera> targetCamera;
  Ref<Image> targetImage;
  VideoAspectRatio aspectRatio = VideoAspectRatio::FitInside;
  VideoTimeUpdateMode timeUpdateMode = VideoTimeUpdateMode::UnscaledGameTime;

  Event<VideoPlayer*> prepareCompleted;
  Event<VideoPlayer*> loopPointReached;

  const std::shared_ptr<VideoClip>& clip() const { return clip_; }
  // Another clip stops the player.
  void SetClip(std::shared_ptr<VideoClip> clip);

  void Prepare();
  bool isPrepared() const { return prepared_; }
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }

  // Seconds from the start of the clip.
  double time() const { return time_; }
  void SetTime(double seconds);
  double length() const;
  // The frame shown now, counted from 0.
  int64_t frame() const;
  uint64_t frameCount() const;

  // Shows only a plain colour until the player next moves on to a new time.
  void ClearPicture(Color color);
  // The picture now: one state per layer of the clip (empty while cleared or stopped).
  const std::vector<VideoLayerState>& currentFrame() const { return frame_; }
  // The root of the child objects that draw the picture, or null.
  GameObject* pictureObject() const { return picture_.root(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Describe(TypeDescriber<VideoPlayer>& d);

 private:
  friend class VideoSystem;
  void Advance(double scaledDelta, double unscaledDelta);
  void FinishPreparing();
  void Present();

  std::shared_ptr<VideoClip> clip_;
  bool preparing_ = false;
  bool prepared_ = false;
  bool playRequested_ = false;
  bool playing_ = false;
  bool paused_ = false;
  // Started since the last Stop: the picture shows.
  bool shown_ = false;
  bool cleared_ = false;
  Color clearColor_ = Color::White();
  double time_ = 0;
  std::vector<VideoLayerState> frame_;
  VideoPicture picture_;
};

}  // namespace velbrook::engine
