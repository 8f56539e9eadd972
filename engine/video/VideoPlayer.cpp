/*
 * Runs a clip's clock and turns its time into a picture. VideoSystem drives enabled players twice
 * a frame: Advance moves time_ or finishes a preparation, then Present evaluates the frame at that
 * time and hands it to picture_. Play and Prepare mostly set flags that those two calls act on,
 * while Stop resets the flags, the time and the picture at once. Changing the clip or disabling
 * the player goes through Stop, so both need a new preparation afterwards.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoSystem.h"

namespace velbrook::engine {
namespace {
// A clip whose time is this close to its end has ended: sums of frame times are inexact.
constexpr double kEndTolerance = 1e-6;
}  // namespace

void VideoPlayer::Describe(TypeDescriber<VideoPlayer>& d) {
  d.Base<Behaviour>()
      .Property("clip", &VideoPlayer::clip, &VideoPlayer::SetClip)
      .Field("playOnAwake", &VideoPlayer::playOnAwake)
      .Field("isLooping", &VideoPlayer::isLooping)
      .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
      .Field("renderMode", &VideoPlayer::renderMode)
      .Field("targetCamera", &VideoPlayer::targetCamera)
      .Field("targetImage", &VideoPlayer::targetImage)
      .Field("aspectRatio", &VideoPlayer::aspectRatio)
      .Field("timeUpdateMode", &VideoPlayer::timeUpdateMode)
      .Field("prepareCompleted", &VideoPlayer::prepareCompleted)
      .Field("loopPointReached", &VideoPlayer::loopPointReached)
      .Method("Prepare", &VideoPlayer::Prepare)
      .Method("Play", &VideoPlayer::Play)
      .Method("Pause", &VideoPlayer::Pause)
      .Method("Stop", &VideoPlayer::Stop);
}

// Setting the clip already in place changes nothing, so playback goes on. For another one, the
// picture objects are destroyed rather than only hidden, and the next Present that shows a picture
// works with the new clip.
void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
  if (clip == clip_) return;
  Stop();
  picture_.Destroy(false);
  clip_ = std::move(clip);
}

void VideoPlayer::Prepare() {
  if (!clip_) {
    Log::Warningf("The video player {} has no clip to prepare", gameObject().Path());
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warningf("Can not prepare a disabled video player ({})", gameObject().Path());
    return;
  }
  if (!prepared_) preparing_ = true;
}

void VideoPlayer::Play() {
  if (!prepared_) {
    Prepare();
    // Prepare refuses a missing clip or a disabled player; copying preparing_ then leaves no
    // request waiting.
    playRequested_ = preparing_;
    return;
  }
  // Play after the end starts over: a 5 s clip that ended has time_ 5 and goes back to 0. A paused
  // player still counts as playing_, so it resumes where it was.
  if (!playing_ && time_ >= length() - kEndTolerance) time_ = 0;
  playing_ = true;
  paused_ = false;
  shown_ = true;
}

void VideoPlayer::Pause() {
  if (playing_) paused_ = true;
}

void VideoPlayer::Stop() {
  preparing_ = prepared_ = playRequested_ = false;
  playing_ = paused_ = shown_ = cleared_ = false;
  time_ = 0;
  frame_.clear();
  picture_.Hide();
}

void VideoPlayer::SetTime(double seconds) {
  time_ = std::clamp(seconds, 0.0, length());
  cleared_ = false;
}

double VideoPlayer::length() const {
  return clip_ ? clip_->length() : 0;
}

int64_t VideoPlayer::frame() const {
  if (!clip_ || clip_->frameCount() == 0) return 0;
  // The small addend makes up for rounding: 0.29 s at 100 frames a second multiplies to just under
  // 29 and would otherwise floor to 28. At the very end the clamp gives the last frame, such as
  // 149 of 150.
  auto f = static_cast<int64_t>(std::floor(time_ * clip_->frameRate() + 1e-9));
  return std::clamp<int64_t>(f, 0, static_cast<int64_t>(clip_->frameCount()) - 1);
}

uint64_t VideoPlayer::frameCount() const {
  return clip_ ? clip_->frameCount() : 0;
}

void VideoPlayer::ClearPicture(Color color) {
  cleared_ = true;
  clearColor_ = color;
}

void VideoPlayer::OnEnable() {
  VideoSystem::Get().Add(*this);
  if (playOnAwake && clip_) Play();
}

void VideoPlayer::OnDisable() {
  Stop();
  VideoSystem::Get().Remove(*this);
}

void VideoPlayer::OnDestroy() {
  picture_.Destroy(true);
}

void VideoPlayer::Advance(double scaledDelta, double unscaledDelta) {
  if (preparing_) return FinishPreparing();
  if (!playing_ || paused_) return;
  double delta = timeUpdateMode == VideoTimeUpdateMode::GameTime ? scaledDelta : unscaledDelta;
  delta *= std::max(0.0f, playbackSpeed);
  if (delta <= 0) return;
  time_ += delta;
  cleared_ = false;
  double end = length();
  if (time_ < end - kEndTolerance) return;
  // A loop carries the excess over: 2.1 s into a 2 s clip becomes 0.1. A step spanning several
  // loops still raises loopPointReached once, and a clip of length 0 ends instead of looping.
  if (isLooping && end > 0) {
    time_ = std::fmod(time_, end);
    if (time_ > end - kEndTolerance) time_ = 0;
  } else {
    time_ = end;
    playing_ = paused_ = false;
  }
  // Raised last, once time and flags are settled, so a listener can call Play or Stop without
  // being overwritten here.
  loopPointReached.Invoke(this);
}

void VideoPlayer::FinishPreparing() {
  preparing_ = false;
  clip_->LoadSprites();
  prepared_ = true;
  prepareCompleted.Invoke(this);
  // A listener of prepareCompleted may have called Stop, which clears prepared_; playback must not
  // start then.
  if (std::exchange(playRequested_, false) && prepared_) Play();
}

void VideoPlayer::Present() {
  if (!clip_ || !shown_) return picture_.Hide();
  if (cleared_) {
    frame_.clear();
    return picture_.Show(*this, *clip_, frame_, clearColor_, false);
  }
  // Evaluates at the start of the whole frame, not at time_, so the picture steps at the clip's
  // frame rate.
  clip_->Evaluate(static_cast<double>(frame()) / clip_->frameRate(), frame_);
  picture_.Show(*this, *clip_, frame_, clip_->background(), true);
}

}  // namespace velbrook::engine
