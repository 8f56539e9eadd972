/*
 * Reads the project settings and answers lookups of layers, tags, sorting layers and scenes by
 * name. Load starts from Defaults and lets the keys of the file replace their own parts, reporting
 * bad entries through the context and carrying on. A layer's position in the list is its number
 * and also its bit in the collision masks and in LayerMask. LayerMask finds names through the
 * current engine's project, so that project has to be in place before masks are built or read from
 * names.
 */
#include "engine/core/files/Project.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/files/Files.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/reflection/CodecJson.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/reflection/TypeInfo.h"

namespace velbrook::engine {
namespace {
// LayerToName returns a reference, so the empty name for a layer out of range has to outlive the
// call.
const std::string kNoName;
}

Project Project::Defaults() {
  Project p;
  // The index is the layer number; the slots left empty, such as 3, are unused layers.
  p.layers_[0] = "Default";
  p.layers_[1] = "TransparentFX";
  p.layers_[2] = "Ignore Raycast";
  p.layers_[4] = "Water";
  p.layers_[5] = "UI";
  p.tags_ = {"Untagged",   "Respawn", "Finish",        "EditorOnly",
             "MainCamera", "Player",  "GameController"};
  p.sortingLayers_ = {"Default"};
  p.collisionMasks_.fill(0xFFFFFFFFu);
  return p;
}

namespace {
void ReadLayers(const Json& j, std::array<std::string, 32>& layers, LoadContext& ctx) {
  if (!j.is_array() || j.size() > 32) {
    ctx.Error("\"layers\" must be a list of at most 32 names");
    return;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_string()) {
      ctx.Error(fmt::format("layer {} must be a name (\"\" for unused)", i));
      // The slot stays empty, but the names after it keep their numbers.
      continue;
    }
    layers[i] = j[i].get<std::string>();
  }
}

std::vector<std::string> ReadNames(const Json& j, const char* key, LoadContext& ctx) {
  std::vector<std::string> names;
  if (!j.is_array()) {
    ctx.Error(fmt::format("\"{}\" must be a list of names", key));
    return names;
  }
  for (const Json& n : j) {
    if (n.is_string()) {
      names.push_back(n.get<std::string>());
    } else {
      // A skipped entry moves the later names up by one, unlike in ReadLayers.
      ctx.Error(fmt::format("\"{}\" holds {}, which is not a name", key, n.dump()));
    }
  }
  return names;
}
}  // namespace

Project Project::Load(const std::string& path, LoadContext& ctx) {
  Project p = Defaults();
  auto text = Files::ReadAllText(path);
  if (!text) return p;
  std::string error;
  auto json = ParseJson(*text, &error);
  if (!json || !json->is_object()) {
    ctx.Error("malformed JSON: " + error);
    return p;
  }
  const Json& j = *json;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    if (key == "layers") {
      // The file's list replaces the built-in names as a whole, so a short list does not keep "UI"
      // at 5.
      p.layers_ = {};
      ReadLayers(v, p.layers_, ctx);
    } else if (key == "tags") {
      p.tags_ = ReadNames(v, "tags", ctx);
      // "Untagged" is present whatever the file lists, and goes first if it had to be added.
      if (std::find(p.tags_.begin(), p.tags_.end(), "Untagged") == p.tags_.end())
        p.tags_.insert(p.tags_.begin(), "Untagged");
    } else if (key == "sortingLayers") {
      p.sortingLayers_ = ReadNames(v, "sortingLayers", ctx);
    } else if (key == "scenes") {
      p.scenes_ = ReadNames(v, "scenes", ctx);
    } else if (key == "gravity") {
      auto x = v.is_array() && v.size() == 2 ? JsonNumber<float>(v[0]) : std::nullopt;
      auto y = v.is_array() && v.size() == 2 ? JsonNumber<float>(v[1]) : std::nullopt;
      if (x && y) {
        p.gravity_ = {*x, *y};
      } else {
        ctx.Error("\"gravity\" must be [x, y]");
      }
    } else if (key == "fixedTimestep") {
      if (v.is_number() && v.get<double>() > 0) {
        p.fixedTimestep_ = v.get<double>();
      } else {
        ctx.Error("\"fixedTimestep\" must be a positive number of seconds");
      }
    } else if (key != "ignoreCollisions") {
      ctx.Error(fmt::format("unknown key \"{}\"", key));
    }
  }
  // Handled after the loop because its pairs name layers, which must be read first wherever the
  // key stands in the file.
  if (j.contains("ignoreCollisions")) {
    const Json& pairs = j["ignoreCollisions"];
    for (const Json& pair : pairs.is_array() ? pairs : Json::array()) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
        ctx.Error("\"ignoreCollisions\" holds pairs of layer names");
        continue;
      }
      int a = p.NameToLayer(pair[0].get<std::string>());
      int b = p.NameToLayer(pair[1].get<std::string>());
      if (a < 0 || b < 0) {
        ctx.Error(fmt::format("unknown layer in \"ignoreCollisions\": {}", pair.dump()));
        continue;
      }
      p.SetLayersCollide(a, b, false);
    }
  }
  return p;
}

int Project::NameToLayer(std::string_view name) const {
  // Unused layers hold empty names, so without this test "" would match the first unused one.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i) {
    if (layers_[i] == name) return i;
  }
  return -1;
}

const std::string& Project::LayerToName(int layer) const {
  if (layer < 0 || layer >= kLayerCount) return kNoName;
  return layers_[layer];
}

bool Project::IsTag(std::string_view tag) const {
  return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

int Project::SortingLayerIndex(std::string_view name) const {
  auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
  return it == sortingLayers_.end() ? -1 : static_cast<int>(it - sortingLayers_.begin());
}

bool Project::LayersCollide(int a, int b) const {
  // Reads only the row of a, which is enough as SetLayersCollide keeps both rows in step. Numbers
  // wrap at 32, so 33 means 1.
  return (collisionMasks_[a & 31] >> (b & 31)) & 1u;
}

// Switching off 2 and 5 clears bit 5 in mask 2, giving 0xFFFFFFDF from a full mask, and bit 2 in
// mask 5, giving 0xFFFFFFFB.
void Project::SetLayersCollide(int a, int b, bool collide) {
  a &= 31;
  b &= 31;
  if (collide) {
    collisionMasks_[a] |= 1u << b;
    collisionMasks_[b] |= 1u << a;
  } else {
    collisionMasks_[a] &= ~(1u << b);
    collisionMasks_[b] &= ~(1u << a);
  }
  collisionStamp_.Mark();
}

int Project::SceneIndex(std::string_view name) const {
  auto it = std::find(scenes_.begin(), scenes_.end(), name);
  return it == scenes_.end() ? -1 : static_cast<int>(it - scenes_.begin());
}

// With the default layers, "Default" and "UI" give 1 | 32 = 33.
LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    if (layer >= 0) mask.value |= 1u << layer;
  }
  return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
  return Engine::Current().project().NameToLayer(name);
}

std::string LayerMask::LayerToName(int layer) {
  return Engine::Current().project().LayerToName(layer);
}

}  // namespace velbrook::engine

namespace velbrook::engine {

void Codec<LayerMask>::Read(const Json& j, LayerMask& v, LoadContext& ctx) {
  if (j.is_number_integer()) {
    v.value = j.get<uint32_t>();
    return;
  }
  if (!j.is_array()) return codec_detail::TypeError(ctx, "a list of layer names", j);
  // Cleared only after the type check, so a value of the wrong type leaves the mask as it was.
  v.value = 0;
  for (const Json& n : j) {
    int layer = n.is_string() ? LayerMask::NameToLayer(n.get<std::string>()) : -1;
    if (layer < 0) {
      ctx.Error(fmt::format("unknown layer {}", n.dump()));
      continue;
    }
    v.value |= 1u << layer;
  }
}

Json Codec<LayerMask>::Write(const LayerMask& v, SaveContext&) {
  // Written as the number, so a mask read from names is saved as bits, tied to layer positions and
  // no longer to names.
  return v.value;
}

}  // namespace velbrook::engine
