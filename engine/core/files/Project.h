#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ChangeStamp.h"
#include "engine/core/Math.h"
#include "engine/core/reflection/Codec.h"

namespace velbrook::engine {

class LoadContext;

// content/project.json: layers, tags, sorting layers, which layers collide, the scene list,
// gravity and the fixed step.
class Project {
 public:
  static constexpr int kLayerCount = 32;

  // Reads the file; errors are reported through the context. Missing file: built-in defaults.
  static Project Load(const std::string& path, LoadContext& ctx);
  static Project Defaults();

  // -1 for a name that is not a layer.
  int NameToLayer(std::string_view name) const;
  const std::string& LayerToName(int layer) const;
  bool IsTag(std::string_view tag) const;
  const std::vector<std::string>& tags() const { return tags_; }
  // Index in draw order, or -1.
  int SortingLayerIndex(std::string_view name) const;
  const std::vector<std::string>& sortingLayers() const { return sortingLayers_; }
  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);
  // Bit per layer that collides with `layer`.
  uint32_t CollisionMask(int layer) const { return collisionMasks_[layer & 31]; }
  const std::array<uint32_t, kLayerCount>& collisionMasks() const { return collisionMasks_; }
  // Marked with every change of which layers collide; a copy of the project keeps it, as it
  // keeps the masks.
  const ChangeStamp& collisionStamp() const { return collisionStamp_; }

  const std::vector<std::string>& scenes() const { return scenes_; }
  int SceneIndex(std::string_view name) const;
  Vector2 gravity() const { return gravity_; }
  double fixedTimestep() const { return fixedTimestep_; }

 private:
  std::array<std::string, kLayerCount> layers_;
  std::vector<std::string> tags_;
  std::vector<std::string> sortingLayers_;
  std::array<uint32_t, kLayerCount> collisionMasks_;
  ChangeStamp collisionStamp_;
  std::vector<std::string> scenes_;
  Vector2 gravity_{0, -9.81f};
  double fixedTimestep_ = 1.0 / 60.0;
};

// A set of layers, written in data as a list of layer names or as a number.
struct LayerMask {
  uint32_t value = 0;
  bool Contains(int layer) const { return (value >> (layer & 31)) & 1u; }
  friend bool operator==(const LayerMask&, const LayerMask&) = default;
  // Unknown names are skipped.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
};

template <>
struct Codec<LayerMask> : NoRemap {
  static void Read(const Json& j, LayerMask& v, LoadContext& ctx);
  static Json Write(const LayerMask& v, SaveContext& ctx);
};

}  // namespace velbrook::engine
