/*
 * Plays a localized line on a voice borrowed from the audio manager. OnBehaviourPlay picks the
 * sound, ProcessFrame borrows a voice and keeps its volume current, and pause or graph stop hands
 * the voice back.
 */
#include "game/cutscenes/NewAudioTrack.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/Playable.h"
#include "engine/sequencer/TrackRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSound.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void NewAudioBehaviour::Describe(TypeDescriber<NewAudioBehaviour>& d) {
  d.Field("volume", &NewAudioBehaviour::volume)
      .Field("localizedSound", &NewAudioBehaviour::localizedSound);
}

// Leaves out the clip and the source: two behaviours sharing one source would each stop it and
// free its voice.
NewAudioBehaviour::NewAudioBehaviour(const NewAudioBehaviour& other)
    : PlayableBehaviour(other), volume(other.volume), localizedSound(other.localizedSound) {}

void NewAudioBehaviour::OnBehaviourPlay(Playable&, const FrameData&) {
  clip = localizedSound ? localizedSound->GetSpeak() : nullptr;
}

void NewAudioBehaviour::ProcessFrame(Playable& playable, const FrameData& info, Object*) {
  if (!clip) return;
  if (!currentDialogSource) {
    AudioManager* audio = AudioManager::Instance();
    ManagedAudioSource* voice = audio ? audio->GetSpeechAudioSource() : nullptr;
    // With no voice to be had, the next frame asks again and starts at the later local time, so
    // the line stays in step.
    if (!voice || !voice->audio) return;
    voice->isBusy = true;
    currentDialogSource = voice->audio;
    currentDialogSource->clip = clip;
    currentDialogSource->SetTime(static_cast<float>(playable.time()));
    currentDialogSource->Play();
  }
  // Set on each frame because the weight changes during a blend: volume 0.8 at weight 0.5 plays at
  // 0.4.
  currentDialogSource->volume = volume * info.weight;
}

void NewAudioBehaviour::OnBehaviourPause(Playable&, const FrameData&) {
  ReleaseVoice();
}

void NewAudioBehaviour::OnGraphStop(Playable&) {
  ReleaseVoice();
}

void NewAudioBehaviour::ReleaseVoice() {
  AudioSource* source = currentDialogSource.get();
  // Forgotten before anything else, so a graph stop after a pause finds no source and cannot free
  // a voice since lent elsewhere.
  currentDialogSource = nullptr;
  if (!source) return;
  source->Stop();
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  for (ManagedAudioSource& voice : audio->dialogSources) {
    // Only the source was kept, so the busy flag is found by comparing sources.
    if (voice.audio.get() == source) voice.isBusy = false;
  }
}

std::unique_ptr<PlayableBehaviour> NewAudioTrack::CreateTrackMixer(PlayableGraph&, GameObject&,
                                                                   int) {
  return std::make_unique<NewAudioClipMixer>();
}

}  // namespace velbrook::hoistling
