/*
 * Turns an entry into the trigger area into one sound: OnTriggerEnter decides by time and tag
 * whether the entry counts, and PlayFirstSet chooses what is heard.
 */
#include "game/audio/AudioTrigger.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/audio/SFXSoundList.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void AudioTrigger::Describe(TypeDescriber<AudioTrigger>& d) {
  d.Base<Behaviour>()
      .Field("localizedSound", &AudioTrigger::localizedSound)
      .Field("sfxList", &AudioTrigger::sfxList)
      .Field("clip", &AudioTrigger::clip)
      .Field("audioSource", &AudioTrigger::audioSource)
      .Field("targetTag", &AudioTrigger::targetTag)
      .Field("onlyTriggerOnce", &AudioTrigger::onlyTriggerOnce)
      .Field("triggerInteval", &AudioTrigger::triggerInteval);
}

void AudioTrigger::OnTriggerEnter(Collider2D& other) {
  float now = Time::time();
  // With an interval of 2 and a last trigger at 10, an entry at 11.9 is ignored and one at 12
  // counts.
  if (now < lastTriggerTime_ + triggerInteval) return;
  if (!other.gameObject().CompareTag(targetTag)) return;
  PlayFirstSet();
  // Used up by the first matching entry, even if PlayFirstSet found nothing to play.
  if (onlyTriggerOnce) {
    SetEnabled(false);
    if (Collider2D* own = gameObject().GetComponent<Collider2D>()) own->SetEnabled(false);
  }
  // Reached only by matching entries, so other objects passing through don't restart the wait.
  lastTriggerTime_ = now;
}

void AudioTrigger::PlayFirstSet() {
  AudioManager* audio = AudioManager::Instance();
  // The first sound set wins outright: without a manager the trigger stays silent and doesn't fall
  // back to the next kind.
  if (localizedSound) {
    if (audio) audio->PlaySpeak(localizedSound.get(), 1, 1);
    return;
  }
  if (sfxList) {
    if (audio) audio->PlaySFX(sfxList.get(), 1, 1);
    return;
  }
  if (clip && audioSource) audioSource->PlayOneShot(clip, 1);
}

}  // namespace velbrook::hoistling
