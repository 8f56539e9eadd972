/*
 * Ties each slider in AudioSliders to one kind of volume. OnStart sets the slider to the current
 * volume and then adds a listener, and from then on each change goes through Apply to the audio
 * manager.
 */
#include "game/menus/AudioSettingsView.h"

#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Slider.h"
#include "game/audio/AudioManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void AudioSlider::Describe(TypeDescriber<AudioSlider>& d) {
  d.Field("audioType", &AudioSlider::audioType).Field("slider", &AudioSlider::slider);
}

void AudioSettingsView::Describe(TypeDescriber<AudioSettingsView>& d) {
  d.Base<SettingsViewBase>().Field("AudioSliders", &AudioSettingsView::AudioSliders);
}

namespace {
float CurrentVolume(const AudioManager& audio, AudioType type) {
  switch (type) {
    case AudioType::SFX:
      return audio.GetSFXVolume();
    case AudioType::MUSIC:
      return audio.GetMusicVolume();
    case AudioType::SPEECH:
      return audio.GetSpeechVolume();
  }
  // Reached only by a value outside the three named types.
  return 0;
}

void Apply(AudioType type, float value) {
  // Looked up at each change and not kept from OnStart, so a manager that appears later is still
  // used.
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  switch (type) {
    case AudioType::SFX:
      audio->SetAllSFXVolume(value, false);
      return;
    case AudioType::MUSIC:
      audio->SetGlobalMusicVolume(value, false);
      return;
    case AudioType::SPEECH:
      audio->SetSpeechVolume(value);
      return;
  }
}
}  // namespace

void AudioSettingsView::OnStart() {
  AudioManager* audio = AudioManager::Instance();
  for (const AudioSlider& entry : AudioSliders) {
    Slider* slider = entry.slider.get();
    if (!slider) continue;
    // Set without notifying, so showing the current volume doesn't count as a change by the
    // player. Without a manager the slider shows 0.
    slider->SetValueWithoutNotify(audio ? CurrentVolume(*audio, entry.audioType) : 0);
    // Copied so that the listener, which outlives this loop, holds the value and no reference to
    // the entry.
    AudioType type = entry.audioType;
    slider->onValueChanged.AddListener([type](float value) { Apply(type, value); });
  }
}

}  // namespace velbrook::hoistling
