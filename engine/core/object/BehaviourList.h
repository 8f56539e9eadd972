#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velbrook::engine {

class Behaviour;

// The behaviours one frame phase calls, in (execution order, creation) order.
// Adding takes effect at the next pass; removing at once. Entries are dropped lazily, so
// neither ever disturbs a pass under way.
class BehaviourList {
 public:
  explicit BehaviourList(uint32_t bit) : bit_(bit) {}

  void Add(Behaviour& b);
  void Remove(Behaviour& b);

  template <class F>
  void ForEach(F&& call) {
    Prepare();
    ++passes_;
    for (size_t i = 0; i < items_.size(); ++i) {
      Behaviour* b = items_[i];
      if (IsLive(*b)) call(*b);
    }
    --passes_;
  }

  // Drops removed entries; the engine calls this before freeing destroyed behaviours.
  void Compact();
  size_t size() const { return items_.size() + pending_.size(); }

 private:
  bool IsLive(const Behaviour& b) const;
  void Prepare();

  uint32_t bit_;
  std::vector<Behaviour*> items_;
  std::vector<Behaviour*> pending_;
  int passes_ = 0;
  bool needsCompact_ = false;
};

}  // namespace velbrook::engine
