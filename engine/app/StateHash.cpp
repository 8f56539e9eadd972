/*
 * Walks the game objects to digest their state into one number, or to list those whose local pose
 * is not finite. Compute feeds path, active flag, position, scale and rotation into the hash in a
 * fixed order, so the result also depends on the order in which objects are visited.
 */
#include "engine/app/StateHash.h"

#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/object/GameObject.h"

namespace velbrook::engine {
namespace {
// Mixes in one byte at a time by XOR and then multiplication, so the same bytes in another order
// give another result.
struct Fnv {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
      h ^= p[i];
      h *= 1099511628211ull;
    }
  }
  // Hashes the bit patterns, so 0.0 and -0.0 count as different although they compare equal.
  void Floats(const float* f, size_t n) { Bytes(f, n * sizeof(float)); }
};

bool AllFinite(const float* f, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (!std::isfinite(f[i])) return false;
  return true;
}
}  // namespace

uint64_t StateHash::Compute() {
  Fnv fnv;
  GameObject::VisitAll(true, [&](GameObject& g) {
    std::string path = g.Path();
    fnv.Bytes(path.data(), path.size());
    bool active = g.activeInHierarchy();
    fnv.Bytes(&active, 1);
    const Transform& t = g.transform();
    Vector3 p = t.localPosition(), s = t.localScale();
    Quaternion q = t.localRotation();
    // Reading three floats from &p.x relies on x, y and z lying next to each other in memory; the
    // same holds for the scale and the quaternion.
    fnv.Floats(&p.x, 3);
    fnv.Floats(&s.x, 3);
    fnv.Floats(&q.x, 4);
    return true;
  });
  return fnv.h;
}

std::vector<std::string> StateHash::NonFinite() {
  std::vector<std::string> paths;
  GameObject::VisitAll(true, [&](GameObject& g) {
    const Transform& t = g.transform();
    Vector3 p = t.localPosition(), s = t.localScale();
    Quaternion q = t.localRotation();
    if (!AllFinite(&p.x, 3) || !AllFinite(&s.x, 3) || !AllFinite(&q.x, 4))
      paths.push_back(g.Path());
    return true;
  });
  return paths;
}

}  // namespace velbrook::engine
