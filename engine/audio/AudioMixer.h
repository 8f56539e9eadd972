#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files/Asset.h"
#include "engine/core/reflection/JsonFwd.h"

namespace velbrook::engine {

class AudioMixer;
class LoadContext;

// A bus of the mixer: its own level in decibels, applied on top of its parent's.
// Scene data names one as "asset:MIXER_PATH#GROUP", for example "asset:audio/master#SFX".
class AudioMixerGroup : public Asset {
 public:
  AudioMixer& audioMixer() const { return *mixer_; }
  AudioMixerGroup* parent() const { return parent_; }
  float volumeDecibels() const { return volumeDb_; }
  // Linear gain of this group times every group above it; 0 when any of them is silent.
  float effectiveGain() const;

 private:
  friend class AudioMixer;
  AudioMixer* mixer_ = nullptr;
  AudioMixerGroup* parent_ = nullptr;
  float volumeDb_ = 0;
  float defaultDb_ = 0;
  float gain_ = 1;
};

// Groups in a tree under one root, and named parameters exposed to code that set a group's
// level in decibels. Minus infinity, or anything at or below kSilenceDecibels, is silence.
//
// File content/PATH.mixer.json, named "asset:PATH" ("asset:audio/master"):
//   { "groups": [ { "name": "Master" },
//                 { "name": "SFX", "parent": "Master", "volume": 0 }, ... ],
//     "exposedParameters": { "SFXVolume": "SFX", ... } }
// The first group is the root; every other one names a parent listed before it. "volume" is the
// group's level in decibels (default 0), to which ClearFloat returns.
class AudioMixer : public Asset {
 public:
  static constexpr float kSilenceDecibels = -80;
  static constexpr float kMaxDecibels = 20;

  static float DecibelsToGain(float decibels);
  // How this kind is loaded (and checked by --validate); its folder's module calls this.
  static void RegisterLoading();

  // Reads a mixer description; errors go to the context and leave nothing.
  static std::shared_ptr<AudioMixer> FromJson(const Json& data, LoadContext& ctx);

  // False, with a warning, when no parameter of that name is exposed or the value is NaN.
  bool SetFloat(std::string_view name, float decibels);
  // False when no parameter of that name is exposed.
  bool GetFloat(std::string_view name, float& decibels) const;
  // Back to the level stored in the file.
  bool ClearFloat(std::string_view name);

  AudioMixerGroup* FindGroup(std::string_view name) const;
  // A group shared with the mixer: it keeps the mixer alive.
  static std::shared_ptr<AudioMixerGroup> SharedGroup(const std::shared_ptr<AudioMixer>& mixer,
                                                      std::string_view name);
  AudioMixerGroup& root() const { return *groups_.front(); }
  const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

 private:
  AudioMixerGroup* ExposedGroup(std::string_view name) const;
  static void SetLevel(AudioMixerGroup& group, float decibels);

  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::map<std::string, AudioMixerGroup*, std::less<>> exposed_;
};

}  // namespace velbrook::engine
