/*
 * Records each voice start reported by the audio system and, when asked, writes those records to a
 * JSON file along with the clock, the loaded scenes and the tagged objects. The constructor
 * subscribes to the voice event, so sounds started before the report exists are missing from it.
 * Write reads the clock, scenes and objects at the moment of the call, so it belongs at the end of
 * a run, while the engine still holds its scenes.
 */
#include "engine/app/RunReport.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/files/Files.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Json.h"

namespace velbrook::engine {

namespace {

// The loudest voice of the source playing the clip: the one just started, unless the same clip
// already sounds there as loud or louder.
float StartGain(const AudioSystem& audio, const AudioSource* source, const std::string& clip) {
  // Stays 0 when no voice of the source plays the clip.
  float gain = 0;
  for (const AudioVoiceInfo& voice : audio.Voices(source)) {
    if (voice.clip == clip) gain = std::max(gain, voice.gain);
  }
  return gain;
}

// Every active object of the subtree that carries a tag, with its world position.
void AddTagged(const Transform& t, const std::string& scene, Json& out) {
  const GameObject& object = t.gameObject();
  // An inactive object ends the walk here, since nothing below it can be active in the hierarchy.
  if (!object.activeInHierarchy()) return;
  if (object.tag() != "Untagged") {
    Vector3 p = t.position();
    out.push_back({{"name", object.name()},
                   {"tag", object.tag()},
                   {"scene", scene},
                   {"position", {p.x, p.y}}});
  }
  for (const Transform* child : t.children()) AddTagged(*child, scene, out);
}

}  // namespace

RunReport::RunReport(Engine& engine) : engine_(engine) {
  if (AudioSystem* audio = engine.GetSystem<AudioSystem>()) {
    // The listener captures `this`, so the destructor must remove it before the report's memory
    // goes away.
    token_ = audio->voiceStarted.AddListener([this, audio](AudioSource* source, AudioClip* clip) {
      std::string name = clip ? clip->name() : std::string();
      // A voice without a clip is still recorded, under an empty name.
      sounds_.push_back({engine_.clock().frameCount, name, StartGain(*audio, source, name)});
    });
  }
}

RunReport::~RunReport() {
  if (AudioSystem* audio = engine_.GetSystem<AudioSystem>())
    audio->voiceStarted.RemoveListener(token_);
}

bool RunReport::Write(const std::string& file) const {
  Json report = Json::object();
  report["frames"] = engine_.clock().frameCount;
  report["time"] = engine_.clock().time;
  report["timeScale"] = engine_.clock().timeScale;
  Scene* active = engine_.scenes().GetActiveScene();
  // With no active scene the field is an empty string, so the key is present either way.
  report["activeScene"] = active ? active->name() : "";
  Json scenes = Json::array();
  for (Scene* s : engine_.scenes().loadedScenes()) scenes.push_back(s->name());
  report["scenes"] = scenes;
  Json sounds = Json::array();
  for (const Sound& s : sounds_)
    sounds.push_back({{"frame", s.frame}, {"clip", s.clip}, {"gain", s.gain}});
  report["sounds"] = sounds;
  Json tagged = Json::array();
  for (Scene* s : engine_.scenes().loadedScenes())
    for (GameObject* root : s->GetRootGameObjects())
      AddTagged(root->transform(), s->name(), tagged);
  report["tagged"] = tagged;
  return Files::WriteAllText(file, report.dump(1));
}

}  // namespace velbrook::engine
