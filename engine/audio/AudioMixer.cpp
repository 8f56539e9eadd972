/*
 * Reads mixers from JSON as a tree of volume groups and lets code change group levels through
 * exposed parameter names. FromJson builds the groups in file order, each pointing to a parent
 * listed earlier, and then maps the parameter names to groups. SetFloat and ClearFloat store a
 * level in decibels along with its linear gain, and effectiveGain multiplies those gains up to the
 * root. Groups are owned by their mixer, so code that keeps one should hold it through
 * SharedGroup.
 */
#include "engine/audio/AudioMixer.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>

#include "engine/core/files/Assets.h"
#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"
#include "engine/core/files/Paths.h"
#include "engine/core/files/Validator.h"
#include "engine/core/reflection/JsonFile.h"

namespace velbrook::engine {
namespace {

std::shared_ptr<Asset> LoadMixerAsset(const std::string& path, const TypeInfo&, LoadContext&) {
  std::string file = Paths::ContentPath() + "/" + path + ".mixer.json";
  // A context of its own makes errors name the mixer file rather than whatever asked for it.
  LoadContext ctx(file);
  auto json = ReadJsonFile(file, ctx, fmt::format("mixer \"{}\" not found", path));
  if (!json) return nullptr;
  auto mixer = AudioMixer::FromJson(*json, ctx);
  // Only the last part of the path becomes the name: audio/Main is named Main.
  if (mixer) mixer->SetName(std::filesystem::path(path).filename().string());
  return mixer;
}

// "PATH#GROUP": the group of a mixer, sharing the mixer's lifetime.
std::shared_ptr<Asset> LoadGroupAsset(const std::string& path, const TypeInfo&, LoadContext& ctx) {
  // Splits at the last '#': audio/Main#Music gives the mixer audio/Main and the group Music.
  size_t hash = path.rfind('#');
  if (hash == std::string::npos) {
    ctx.Error(fmt::format("\"{}\" names no group; write \"asset:MIXER#GROUP\"", path));
    return nullptr;
  }
  auto mixer = Assets::Load(path.substr(0, hash), TypeOf<AudioMixer>(), ctx);
  if (!mixer) return nullptr;
  std::string name = path.substr(hash + 1);
  auto group = AudioMixer::SharedGroup(std::static_pointer_cast<AudioMixer>(mixer), name);
  if (!group)
    ctx.Error(fmt::format("mixer \"{}\" has no group \"{}\"", path.substr(0, hash), name));
  return group;
}

// Every mixer in content/audio/ reads.
void CheckMixers() {
  for (const std::string& file : Files::ListFiles(Paths::ContentPath() + "/audio")) {
    if (!file.ends_with(".mixer.json")) continue;
    // Drops the content folder and the slash after it, then the extension below, so
    // <content>/audio/Main.mixer.json is loaded as audio/Main, the form asset paths use.
    std::string path = file.substr(Paths::ContentPath().size() + 1);
    LoadContext ctx(file);
    Assets::Load(path.substr(0, path.size() - std::string(".mixer.json").size()),
                 TypeOf<AudioMixer>(), ctx);
  }
}

}  // namespace

void AudioMixer::RegisterLoading() {
  Assets::RegisterLoader(TypeOf<AudioMixer>(), LoadMixerAsset);
  Assets::RegisterLoader(TypeOf<AudioMixerGroup>(), LoadGroupAsset);
  Validator::Register("mixers", CheckMixers);
}

// Computed on each call, so a change to a parent's level shows at once in the groups below it. Two
// nested groups at -6 dB give about 0.5 * 0.5 = 0.25, or -12 dB. The walk ends because a parent is
// listed before its children, which rules out cycles.
float AudioMixerGroup::effectiveGain() const {
  float gain = 1;
  for (const AudioMixerGroup* g = this; g; g = g->parent_) gain *= g->gain_;
  return gain;
}

float AudioMixer::DecibelsToGain(float decibels) {
  // Written as a negated comparison so that NaN also gives 0, as does a level at or below the
  // silence threshold.
  if (!(decibels > kSilenceDecibels)) return 0;
  // 20 dB is a factor of ten in amplitude: 0 dB gives 1 and -20 dB gives 0.1. Levels above
  // kMaxDecibels are capped.
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

// Keeps the level as requested and limits only the gain, so GetFloat returns the number that was
// set even when it lies above the cap. The two fields must change together, which is why level
// changes go through here.
void AudioMixer::SetLevel(AudioMixerGroup& group, float decibels) {
  group.volumeDb_ = decibels;
  group.gain_ = DecibelsToGain(decibels);
}

// Goes on after a bad entry so that one load reports as many errors as it can, then returns null
// if there were any. A rejected group can cause further errors in groups that name it as parent.
std::shared_ptr<AudioMixer> AudioMixer::FromJson(const Json& data, LoadContext& ctx) {
  if (!data.is_object() || !data.contains("groups") || !data["groups"].is_array() ||
      data["groups"].empty()) {
    ctx.Error("a mixer needs \"groups\": a list of { \"name\", \"parent\", \"volume\" }");
    return nullptr;
  }
  auto mixer = std::make_shared<AudioMixer>();
  // The context may already hold errors from its caller, so only an increase counts against this
  // mixer.
  int errorsBefore = ctx.errorCount();
  for (size_t i = 0; i < data["groups"].size(); ++i) {
    FieldScope scope(ctx, fmt::format("groups[{}]", i));
    const Json& g = data["groups"][i];
    if (!g.is_object() || !g.contains("name") || !g["name"].is_string() ||
        g["name"].get<std::string>().empty()) {
      ctx.Error("a group needs a \"name\"");
      continue;
    }
    std::string name = g["name"].get<std::string>();
    // Names must be unique because parents, parameters and asset paths all find a group by name.
    if (mixer->FindGroup(name)) {
      ctx.Error(fmt::format("group \"{}\" is listed twice", name));
      continue;
    }
    auto group = std::make_unique<AudioMixerGroup>();
    group->SetName(name);
    // A plain back pointer, valid because the mixer owns the group.
    group->mixer_ = mixer.get();
    bool hasParent = g.contains("parent") && !g["parent"].is_null();
    // Catches two mistakes in one test: a parent on the first accepted group (true == true) and no
    // parent on a later one (false == false). The result is a single root.
    if (mixer->groups_.empty() == hasParent) {
      ctx.Error(i == 0 ? "the first group is the root and has no parent"
                       : fmt::format("group \"{}\" needs a parent listed before it", name));
      continue;
    }
    if (hasParent) {
      // Searches only the groups accepted so far, so a group cannot name itself or a later one as
      // its parent.
      group->parent_ =
          g["parent"].is_string() ? mixer->FindGroup(g["parent"].get<std::string>()) : nullptr;
      if (!group->parent_) {
        ctx.Error(fmt::format("group \"{}\": parent {} is not a group listed before it", name,
                              g["parent"].dump()));
        continue;
      }
    }
    // A group without a volume plays at 0 dB, a gain of 1.
    float volume = 0;
    if (g.contains("volume")) {
      auto db = JsonNumber<float>(g["volume"]);
      if (!db) {
        ctx.Error(fmt::format("group \"{}\": \"volume\" must be a number of decibels, found {}",
                              name, g["volume"].dump()));
        continue;
      }
      volume = *db;
    }
    // Remembered separately from the current level so that ClearFloat can return to the file's
    // value.
    group->defaultDb_ = volume;
    SetLevel(*group, volume);
    // Added only once it has passed all checks. Each group has its own allocation, so the raw
    // pointers in parent_ and exposed_ stay valid while the list grows.
    mixer->groups_.push_back(std::move(group));
  }
  if (data.contains("exposedParameters")) {
    FieldScope scope(ctx, "exposedParameters");
    const Json& exposed = data["exposedParameters"];
    if (!exposed.is_object()) ctx.Error("must map parameter names to group names");
    // The object test is repeated in the condition so that a value of the wrong type is reported
    // once and not walked.
    for (auto it = exposed.begin(); exposed.is_object() && it != exposed.end(); ++it) {
      AudioMixerGroup* group =
          it.value().is_string() ? mixer->FindGroup(it.value().get<std::string>()) : nullptr;
      if (!group) {
        ctx.Error(fmt::format("parameter \"{}\": {} is not a group", it.key(), it.value().dump()));
        continue;
      }
      // Several parameters may name the same group; they then share one level, and the last one
      // set wins.
      mixer->exposed_[it.key()] = group;
    }
  }
  // A mixer with some groups missing is never handed out.
  if (ctx.errorCount() != errorsBefore) return nullptr;
  return mixer;
}

AudioMixerGroup* AudioMixer::ExposedGroup(std::string_view name) const {
  auto it = exposed_.find(name);
  return it == exposed_.end() ? nullptr : it->second;
}

// Changes the level at once, with no fade. An unknown name or NaN is logged and leaves the group
// as it was.
bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  AudioMixerGroup* group = ExposedGroup(name);
  if (!group) {
    Log::Warningf("Mixer {} has no exposed parameter \"{}\"", this->name(), name);
    return false;
  }
  // The gain would merely become 0, but GetFloat would hand the NaN back to its callers.
  if (std::isnan(decibels)) {
    Log::Warningf("Mixer {}: \"{}\" cannot be set to NaN", this->name(), name);
    return false;
  }
  SetLevel(*group, decibels);
  return true;
}

// On an unknown name `decibels` is left untouched, so callers must check the result or set a value
// beforehand. Unlike SetFloat, this logs nothing.
bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
  AudioMixerGroup* group = ExposedGroup(name);
  if (!group) return false;
  decibels = group->volumeDb_;
  return true;
}

// Goes back to the volume from the mixer file, not to 0 dB.
bool AudioMixer::ClearFloat(std::string_view name) {
  AudioMixerGroup* group = ExposedGroup(name);
  if (!group) return false;
  SetLevel(*group, group->defaultDb_);
  return true;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  for (const auto& g : groups_) {
    if (g->name() == name) return g.get();
  }
  return nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::SharedGroup(const std::shared_ptr<AudioMixer>& mixer,
                                                         std::string_view name) {
  // A null mixer and an unknown group both give null, leaving the error message to the caller.
  AudioMixerGroup* group = mixer ? mixer->FindGroup(name) : nullptr;
  if (!group) return nullptr;
  // Aliasing: the group lives inside the mixer, so holding it holds the mixer.
  return std::shared_ptr<AudioMixerGroup>(mixer, group);
}

}  // namespace velbrook::engine
