#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class MeshRenderer;
class Sprite;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Weighted random choice over items of a reference type (clips, sprites, objects). Empty items
// may be added; their weight falls to the next non-empty item after them.
template <class T>
class WeightedRandomItems {
 public:
  struct Entry {
    // Running total of the weights up to and including this entry.
    double accumulatedWeight = 0;
    T item{};
  };

  std::vector<Entry> entries;
  double accumulatedWeight = 0;
  // The last pick (no-repeat) and the next in-order pick.
  int prevIndex = 0;

  void AddEntry(T item, double weight) {
    accumulatedWeight += weight;
    entries.push_back({accumulatedWeight, std::move(item)});
  }

  T GetRandom() {
    int ignored = -1;
    return GetRandom(ignored);
  }

  // Leaves `index` as it was when nothing qualifies.
  T GetRandom(int& index) {
    double threshold = accumulatedWeight * engine::Random::value();
    for (size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      if (!e.item || e.accumulatedWeight < threshold) continue;
      index = static_cast<int>(i);
      return e.item;
    }
    return T{};
  }

  T GetRandomWithoutRepeat() {
    if (entries.size() < 2) return GetRandom();
    int index = -1;
    T item = GetRandom(index);
    int limit = static_cast<int>(entries.size()) + 50;
    if (index == prevIndex) {
      item = GetRandom(index);
      int draws = 0;
      while (draws < limit - 1 && index == prevIndex) {
        item = GetRandom(index);
        ++draws;
      }
      if (draws == limit - 1) {
        engine::Log::Warningf(
            "GetRandomWithoutRepeat ran the max allowed iterations of: {0} on a list with {1} "
            "entries without getting an index that wasn't repeating.",
            limit, entries.size());
      }
    }
    prevIndex = index;
    return item;
  }

  T GetNextInOrder() {
    if (entries.empty()) return T{};
    // A failed no-repeat pick can leave the shared index outside the list.
    if (prevIndex < 0 || prevIndex >= static_cast<int>(entries.size())) prevIndex = 0;
    T item = entries[prevIndex].item;
    prevIndex = (prevIndex + 1) % static_cast<int>(entries.size());
    return item;
  }
};

struct SpriteEntry {
  std::shared_ptr<engine::Sprite> item;
  double weight = 1;
  static void Describe(engine::TypeDescriber<SpriteEntry>& d);
};

struct SceneObjectEntry {
  engine::Ref<engine::GameObject> item;
  double weight = 1;
  static void Describe(engine::TypeDescriber<SceneObjectEntry>& d);
};

// The engine keeps a mesh on its renderer, so the mesh variant picks renderers.
struct MeshFilterEntry {
  engine::Ref<engine::MeshRenderer> item;
  double weight = 1;
  static void Describe(engine::TypeDescriber<MeshFilterEntry>& d);
};

class WeightedRandomSprites : public WeightedRandomItems<std::shared_ptr<engine::Sprite>> {
 public:
  void AddEntries(const std::vector<SpriteEntry>& newEntries);
};

class WeightedRandomSceneObjects : public WeightedRandomItems<engine::Ref<engine::GameObject>> {
 public:
  void AddEntries(const std::vector<SceneObjectEntry>& newEntries);
};

class WeightedRandomMeshFilters : public WeightedRandomItems<engine::Ref<engine::MeshRenderer>> {
 public:
  void AddEntries(const std::vector<MeshFilterEntry>& newEntries);
};

}  // namespace velbrook::hoistling
