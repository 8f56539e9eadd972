/*
 * Plays a hint's clip on its canvas and ties the spoken track to two player events. PlayVideo()
 * starts the clip, the prepared event starts the speech, and the loop point either repeats the
 * speech or closes the hint. PlayVideo() does nothing until OnStart() has found both the player
 * and the canvas.
 */
#include "game/hints/VideoPresenter.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/video/VideoPlayer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/hints/HintPresenter.h"
#include "game/hints/PlatformVideo.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void VideoPresenter::Describe(TypeDescriber<VideoPresenter>& d) {
  d.Base<Behaviour>()
      .Field("Player", &VideoPresenter::Player)
      .Field("VideoCanvas", &VideoPresenter::VideoCanvas)
      .Field("hintPresenter", &VideoPresenter::hintPresenter)
      .Method("StopVideo", &VideoPresenter::StopVideo);
}

void VideoPresenter::OnStart() {
  if (!Player) {
    Log::Error("VideoPresenter needs a VideoPlayer component reference");
    return;
  }
  if (!VideoCanvas) {
    Log::Error("VideoPresenter needs a Canvas component reference");
    return;
  }
  ready_ = true;
  // The listeners hold a Ref and test it, so an event that arrives after this presenter is gone
  // does nothing.
  Ref<VideoPresenter> self = this;
  preparedToken_ = Player->prepareCompleted.AddListener([self](VideoPlayer*) {
    if (self) self->Speak();
  });
  endToken_ = Player->loopPointReached.AddListener([self](VideoPlayer*) {
    if (self) self->OnEnd();
  });
}

void VideoPresenter::OnDestroy() {
  if (!Player) return;
  Player->prepareCompleted.RemoveListener(preparedToken_);
  Player->loopPointReached.RemoveListener(endToken_);
}

bool VideoPresenter::IsShowing() const {
  // Asks for the canvas object's own active flag; a missing canvas counts as not showing.
  return VideoCanvas && VideoCanvas->gameObject().activeSelf();
}

void VideoPresenter::PlayVideo(PlatformVideo* video) {
  if (!video || !ready_) return;
  // Stored before Play(), because Speak() takes the track from here once the player reports the
  // clip as prepared.
  speak_ = video->GetLocalizedSound();
  Player->Stop();
  Player->SetClip(video->GetVideoClip());
  Player->ClearPicture(Color::White());
  Player->Play();
  VideoCanvas->gameObject().SetActive(true);
}

void VideoPresenter::StopVideo() {
  if (Player) Player->Stop();
  if (VideoCanvas) VideoCanvas->gameObject().SetActive(false);
  AudioManager* audio = AudioManager::Instance();
  if (speak_ && audio) audio->StopSpeak(speak_.get());
}

void VideoPresenter::Speak() {
  AudioManager* audio = AudioManager::Instance();
  // A prepared event that arrives after StopVideo() finds the canvas hidden, so a closed video
  // does not start talking.
  if (speak_ && audio && IsShowing()) audio->PlaySpeak(speak_.get(), 1, 1);
}

void VideoPresenter::OnEnd() {
  if (Player->isLooping) {
    Speak();
    return;
  }
  if (hintPresenter) hintPresenter->CloseHint();
}

}  // namespace velbrook::hoistling
