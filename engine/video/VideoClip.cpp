/*
 * Reads video clips from JSON and works out what each layer looks like at a given time. FromJson
 * turns either a frame list or a layer list into the same form, layers of timed keys, with sprites
 * held as indices into one shared name list. Reading goes on after an error so that one pass
 * reports as many as it can, and the clip is dropped at the end if the error count rose.
 * LoadSprites fills the sprite list those indices point into, and Evaluate samples each layer and
 * applies its parent.
 */
#include "engine/video/VideoClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/files/Assets.h"
#include "engine/core/files/Files.h"
#include "engine/core/files/Paths.h"
#include "engine/core/files/Validator.h"
#include "engine/core/reflection/CodecJson.h"
#include "engine/core/reflection/JsonFile.h"
#include "engine/render/AtlasFile.h"
#include "engine/render/Sprite.h"

namespace velbrook::engine {
namespace {

constexpr double kMaxFrameRate = 240;

std::shared_ptr<Asset> LoadClipAsset(const std::string& path, const TypeInfo&, LoadContext&) {
  std::string file = Paths::ContentPath() + "/" + path + ".video.json";
  LoadContext ctx(file);
  auto json = ReadJsonFile(file, ctx, fmt::format("video clip \"{}\" not found", path));
  if (!json) return nullptr;
  auto clip = VideoClip::FromJson(*json, ctx);
  // The name is the last part of the path: "video/intro" becomes "intro".
  if (clip) clip->SetName(std::filesystem::path(path).filename().string());
  return clip;
}

// Every clip in content/video/ reads, and every sprite it names is in its atlas.
void CheckVideoClips() {
  for (const std::string& file : Files::ListFiles(Paths::ContentPath() + "/video")) {
    if (!file.ends_with(".video.json")) continue;
    LoadContext ctx(file);
    auto json = ReadJsonFile(file, ctx, "cannot be read");
    if (!json) continue;
    auto clip = VideoClip::FromJson(*json, ctx);
    // A clip that failed to read gives an empty list, so only its reading errors are reported.
    for (const std::string& name : clip ? clip->spriteNames() : std::vector<std::string>{}) {
      // Splits at the first slash: "a/b/c" means sprite "b/c" in atlas "a".
      size_t slash = name.find('/');
      if (slash == std::string::npos) {
        ctx.Error(
            fmt::format("sprite \"{}\" names no atlas; give \"atlas\" or ATLAS/SPRITE", name));
        continue;
      }
      std::string error;
      auto atlas = AtlasFile::Get(name.substr(0, slash), error);
      if (!atlas) {
        ctx.Error(fmt::format("sprite \"{}\": {}", name, error));
      } else if (!atlas->Find(name.substr(slash + 1))) {
        ctx.Error(fmt::format("sprite \"{}\": the atlas has no such sprite", name));
      }
    }
  }
}

// Keys of an object that are not among `known` are errors: a misspelt key would be lost.
bool OnlyKnownKeys(const Json& object, std::initializer_list<std::string_view> known,
                   LoadContext& ctx) {
  bool ok = true;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (std::find(known.begin(), known.end(), it.key()) != known.end()) continue;
    ctx.Error(fmt::format("unknown key \"{}\"", it.key()));
    ok = false;
  }
  return ok;
}

// A missing key counts as success and leaves `out` alone, so callers put the default there
// beforehand. `out` is also untouched on an error.
template <class T>
bool ReadNumber(const Json& object, const char* key, T& out, LoadContext& ctx) {
  if (!object.contains(key)) return true;
  if (!object[key].is_number()) {
    ctx.Error(fmt::format("\"{}\" must be a number", key));
    return false;
  }
  auto n = JsonNumber<T>(object[key]);
  if (!n) {
    ctx.Error(fmt::format("\"{}\" must be a number from {} to {}, found {}", key,
                          std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max(),
                          object[key].dump()));
    return false;
  }
  out = *n;
  return true;
}

// A number for both axes, or [x, y].
bool ReadScale(const Json& object, Vector2& out, LoadContext& ctx) {
  if (object["scale"].is_number()) {
    float both = out.x;
    if (!ReadNumber(object, "scale", both, ctx)) return false;
    out = Vector2(both);
    return true;
  }
  // The codec reports problems through ctx, so success is judged by whether the error count moved.
  int before = ctx.errorCount();
  Codec<Vector2>::Read(object["scale"], out, ctx);
  return ctx.errorCount() == before;
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

void VideoClip::RegisterLoading() {
  Assets::RegisterLoader(TypeOf<VideoClip>(), LoadClipAsset);
  Validator::Register("video clips", CheckVideoClips);
}

uint64_t VideoClip::frameCount() const {
  // Rounds because the product may land just beside a whole number: 100 frames at 30 a second last
  // 3.333... s, and truncating could give 99.
  return static_cast<uint64_t>(std::llround(length_ * frameRate_));
}

std::shared_ptr<VideoClip> VideoClip::FromJson(const Json& data, LoadContext& ctx) {
  if (!data.is_object()) {
    ctx.Error("a video clip is a JSON object");
    return nullptr;
  }
  // The helpers' return values are ignored below; this count, compared at the end, decides whether
  // the clip is kept.
  int before = ctx.errorCount();
  OnlyKnownKeys(data, {"frameRate", "length", "size", "background", "atlas", "frames", "layers"},
                ctx);
  auto clip = std::make_shared<VideoClip>();
  ReadNumber(data, "frameRate", clip->frameRate_, ctx);
  // Checked before the frames are read, since their key times divide by it. Written as a negated
  // range so that NaN would fail too.
  if (!(clip->frameRate_ > 0 && clip->frameRate_ <= kMaxFrameRate))
    ctx.Error(fmt::format("\"frameRate\" must be above 0 and at most {}", kMaxFrameRate));
  if (data.contains("size")) {
    FieldScope scope(ctx, "size");
    Codec<Vector2>::Read(data["size"], clip->size_, ctx);
    if (!(clip->size_.x > 0 && clip->size_.y > 0)) ctx.Error("both sides must be above 0");
  }
  if (data.contains("background")) {
    FieldScope scope(ctx, "background");
    Codec<Color>::Read(data["background"], clip->background_, ctx);
  }
  std::string atlas;
  if (data.contains("atlas")) {
    FieldScope scope(ctx, "atlas");
    Codec<std::string>::Read(data["atlas"], atlas, ctx);
  }
  // Equal means both are present or both are missing, and either is an error.
  if (data.contains("frames") == data.contains("layers")) {
    ctx.Error("a video clip has either \"frames\" or \"layers\"");
  } else if (data.contains("frames")) {
    clip->ReadFrames(data["frames"], atlas, ctx);
  } else {
    clip->ReadLayers(data["layers"], atlas, ctx);
  }
  double defaultLength = 0;
  if (data.contains("frames") && data["frames"].is_array()) {
    // Counts the time the last frame stays up: 90 frames at 30 a second give 3 s, though the last
    // key is at 2.967 s. The loop below takes the latest key instead, which is what sets the
    // length of a layered clip.
    defaultLength = double(data["frames"].size()) / clip->frameRate_;
  }
  for (const Layer& layer : clip->layers_) {
    if (!layer.keys.empty()) defaultLength = std::max(defaultLength, layer.keys.back().time);
  }
  clip->length_ = defaultLength;
  ReadNumber(data, "length", clip->length_, ctx);
  // Reached by layers without keys: their only key is the start at time 0, so such a clip must
  // state its length.
  if (!(clip->length_ > 0)) ctx.Error("the clip has no length: give \"length\" in seconds");
  if (ctx.errorCount() != before) return nullptr;
  return clip;
}

// Returns the index of a sprite name, adding the name on first use. With atlas "intro", "logo"
// becomes "intro/logo", while a name that already has a slash is kept as it is.
int VideoClip::SpriteIndex(const std::string& name, const std::string& atlas) {
  std::string full =
      name.find('/') == std::string::npos && !atlas.empty() ? atlas + "/" + name : name;
  // The size before the insertion is the index the new name will get. For a known name emplace
  // changes nothing and `it` points at the old entry.
  auto [it, added] = spriteIndex_.emplace(full, static_cast<int>(spriteNames_.size()));
  if (added) spriteNames_.push_back(full);
  return it->second;
}

// Turns the list into one layer of step keys, so Sample needs no special case for frame clips. At
// 30 frames a second, frame 45 starts at 1.5 s.
bool VideoClip::ReadFrames(const Json& frames, const std::string& atlas, LoadContext& ctx) {
  FieldScope scope(ctx, "frames");
  if (!frames.is_array() || frames.empty()) {
    ctx.Error("must be a list of sprite names");
    return false;
  }
  Layer layer;
  layer.name = "frames";
  for (size_t i = 0; i < frames.size(); ++i) {
    if (!frames[i].is_string() || frames[i].get<std::string>().empty()) {
      ctx.Error(fmt::format("[{}] must be a sprite name", i));
      return false;
    }
    Key key;
    key.time = double(i) / frameRate_;
    key.sprite = SpriteIndex(frames[i].get<std::string>(), atlas);
    key.step = true;
    layer.keys.push_back(key);
  }
  layers_.push_back(std::move(layer));
  return true;
}

bool VideoClip::ReadLayers(const Json& layers, const std::string& atlas, LoadContext& ctx) {
  FieldScope scope(ctx, "layers");
  if (!layers.is_array() || layers.empty()) {
    ctx.Error("must be a list of layers");
    return false;
  }
  bool ok = true;
  for (size_t i = 0; i < layers.size(); ++i) {
    FieldScope item(ctx, fmt::format("[{}]", i));
    // ReadLayer stands before `&& ok` so that it still runs after an earlier layer failed and
    // reports its errors too.
    ok = ReadLayer(layers[i], atlas, ctx) && ok;
  }
  return ok;
}

// Builds one layer and appends it only if nothing in it was wrong. The layer's key list is never
// empty and its times strictly increase; Sample depends on both.
bool VideoClip::ReadLayer(const Json& data, const std::string& atlas, LoadContext& ctx) {
  if (!data.is_object()) {
    ctx.Error("a layer is an object");
    return false;
  }
  int before = ctx.errorCount();
  OnlyKnownKeys(
      data, {"name", "sprite", "parent", "color", "position", "scale", "rotation", "alpha", "keys"},
      ctx);
  Layer layer;
  if (data.contains("name")) Codec<std::string>::Read(data["name"], layer.name, ctx);
  if (data.contains("color")) Codec<Color>::Read(data["color"], layer.color, ctx);
  if (data.contains("parent")) {
    std::string parent;
    Codec<std::string>::Read(data["parent"], parent, ctx);
    // Only layers already read are found, so a parent's index is always below its child's.
    // Evaluate relies on this to finish parents first, and it also rules out cycles.
    auto it = layerIndex_.find(parent);
    if (it == layerIndex_.end()) {
      ctx.Error(fmt::format("parent \"{}\" is not a layer listed before this one", parent));
    } else {
      layer.parent = it->second;
    }
  }
  // The layer's own values are the start; every key changes some of them.
  Key start;
  const Json empty = Json::array();
  const Json& keys = data.contains("keys") ? data["keys"] : empty;
  if (!keys.is_array()) ctx.Error("\"keys\" must be a list");
  // Overwrites just the values present in `j`, so what `key` held before serves as the default.
  auto readValues = [&](const Json& j, Key& key) {
    if (j.contains("position")) Codec<Vector2>::Read(j["position"], key.position, ctx);
    if (j.contains("scale")) ReadScale(j, key.scale, ctx);
    ReadNumber(j, "rotation", key.rotation, ctx);
    ReadNumber(j, "alpha", key.alpha, ctx);
    key.alpha = std::clamp(key.alpha, 0.0f, 1.0f);
    if (j.contains("sprite")) {
      if (!j["sprite"].is_string() || j["sprite"].get<std::string>().empty()) {
        ctx.Error("\"sprite\" must be a sprite name");
      } else {
        key.sprite = SpriteIndex(j["sprite"].get<std::string>(), atlas);
      }
    }
  };
  readValues(data, start);
  // The start values become a key at time 0, which holds or blends towards the first listed key.
  layer.keys.push_back(start);
  for (size_t i = 0; keys.is_array() && i < keys.size(); ++i) {
    FieldScope item(ctx, fmt::format("keys[{}]", i));
    const Json& k = keys[i];
    if (!k.is_object() || !k.contains("time") || !k["time"].is_number()) {
      ctx.Error("a key is an object with a \"time\" in seconds");
      continue;
    }
    OnlyKnownKeys(k, {"time", "position", "scale", "rotation", "alpha", "sprite", "ease"}, ctx);
    // Starts as a copy of the previous key: one that gives only "position" keeps the earlier
    // scale, rotation, alpha and sprite. Ease and step are reset below, as they describe the way
    // to this key alone.
    Key key = layer.keys.back();
    key.time = k["time"].get<double>();
    // The size test lets a key at time 0 through while the list holds a single key; such a key
    // then takes that one's place.
    if (key.time < 0 || (layer.keys.size() > 1 && key.time <= layer.keys.back().time)) {
      ctx.Error("key times must be 0 or more and increase from key to key");
      continue;
    }
    key.ease = Ease::Linear;
    key.step = false;
    if (k.contains("ease")) {
      // "Step" is handled here because it is stored as the key's flag and not as an Ease value.
      if (k["ease"] == "Step") {
        key.step = true;
      } else {
        Codec<Ease>::Read(k["ease"], key.ease, ctx);
      }
    }
    readValues(k, key);
    // A first key at time 0 replaces the start values instead of following them.
    if (layer.keys.size() == 1 && key.time == 0) layer.keys.clear();
    layer.keys.push_back(key);
  }
  if (ctx.errorCount() != before) return false;
  // The index is the one push_back is about to fill. When a name repeats, emplace keeps the first
  // layer, so later children attach to that one.
  layerIndex_.emplace(layer.name, static_cast<int>(layers_.size()));
  layers_.push_back(std::move(layer));
  return true;
}

void VideoClip::LoadSprites() {
  // Equal sizes mean the sprites are already loaded, so calling again costs nothing.
  if (sprites_.size() == spriteNames_.size()) return;
  sprites_.clear();
  // Same order as spriteNames_, because the keys' sprite indices are used on both lists.
  for (const std::string& name : spriteNames_) sprites_.push_back(Sprite::Load(name));
}

// Finds the keys on either side of `time` and blends between them. With keys at 0, 1 and 3 s, time
// 2 lies halfway from the second to the third: a linear x from 0 to 10 gives 5. The sprite is
// never blended; it changes when the next key is reached.
VideoLayerState VideoClip::Sample(const Layer& layer, double time) {
  const std::vector<Key>& keys = layer.keys;
  // The first key later than `time`, so a key takes effect exactly at its own time.
  size_t next =
      static_cast<size_t>(std::upper_bound(keys.begin(), keys.end(), time,
                                           [](double t, const Key& key) { return t < key.time; }) -
                          keys.begin());
  const Key& from = keys[next == 0 ? 0 : next - 1];
  VideoLayerState s;
  s.sprite = from.sprite;
  s.position = from.position;
  s.scale = from.scale;
  s.rotation = from.rotation;
  s.alpha = from.alpha;
  s.color = layer.color;
  // Before the first key the first one's values hold, after the last key the last one's, and ahead
  // of a step key the earlier ones.
  if (next == 0 || next == keys.size() || keys[next].step) return s;
  const Key& to = keys[next];
  // Key times strictly increase, so the divisor is above 0.
  float t = static_cast<float>((time - from.time) / (to.time - from.time));
  // The curve belongs to the key being approached, not the one being left.
  float e = EvaluateEase(to.ease, std::clamp(t, 0.0f, 1.0f));
  s.position = {Lerp(from.position.x, to.position.x, e), Lerp(from.position.y, to.position.y, e)};
  s.scale = {Lerp(from.scale.x, to.scale.x, e), Lerp(from.scale.y, to.scale.y, e)};
  s.rotation = Lerp(from.rotation, to.rotation, e);
  // Clamped again so that alpha stays in range whatever the ease returns.
  s.alpha = std::clamp(Lerp(from.alpha, to.alpha, e), 0.0f, 1.0f);
  return s;
}

// Fills one state per layer, in layer order, reusing the caller's vector.
void VideoClip::Evaluate(double time, std::vector<VideoLayerState>& out) const {
  out.resize(layers_.size());
  for (size_t i = 0; i < layers_.size(); ++i) {
    VideoLayerState s = Sample(layers_[i], time);
    if (layers_[i].parent >= 0) {
      // Parents come first, so theirs is already final. Exact for parents scaled evenly.
      const VideoLayerState& p = out[static_cast<size_t>(layers_[i].parent)];
      float a = p.rotation * math::kDeg2Rad;
      Vector2 scaled{s.position.x * p.scale.x, s.position.y * p.scale.y};
      // Scales, then rotates, then moves the child by its parent. A parent at (2, 0), scaled by 2
      // and turned 90 degrees, takes a child at (1, 0) to (2, 0), then (0, 2), then (2, 2).
      s.position = p.position + Vector2(scaled.x * std::cos(a) - scaled.y * std::sin(a),
                                        scaled.x * std::sin(a) + scaled.y * std::cos(a));
      s.scale = {s.scale.x * p.scale.x, s.scale.y * p.scale.y};
      s.rotation += p.rotation;
      // Alpha passes down to children; the parent's colour does not.
      s.alpha *= p.alpha;
    }
    out[i] = s;
  }
}

}  // namespace velbrook::engine
