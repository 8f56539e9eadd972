/*
 * Keeps an ordered list of behaviours whose membership is one bit in two masks on each behaviour:
 * listLive_ says it should be called, listPresent_ says a vector still holds its pointer. Add and
 * Remove leave items_ alone, and Prepare folds the changes into it between passes.
 */
#include "engine/core/object/BehaviourList.h"

#include <algorithm>

#include "engine/core/object/Behaviour.h"
#include "engine/core/reflection/TypeInfo.h"

namespace velbrook::engine {
namespace {
bool RunsBefore(const Behaviour* a, const Behaviour* b) {
  if (a->typeInfo().executionOrder != b->typeInfo().executionOrder)
    return a->typeInfo().executionOrder < b->typeInfo().executionOrder;
  return a->creationSerial() < b->creationSerial();
}
}  // namespace

bool BehaviourList::IsLive(const Behaviour& b) const {
  return b.listLive_ & bit_;
}

void BehaviourList::Add(Behaviour& b) {
  b.listLive_ |= bit_;
  // A removed entry that is not yet compacted is still held, so adding it again revives it without
  // a second pointer.
  if (b.listPresent_ & bit_) return;
  b.listPresent_ |= bit_;
  pending_.push_back(&b);
}

void BehaviourList::Remove(Behaviour& b) {
  if (!(b.listLive_ & bit_)) return;
  b.listLive_ &= ~bit_;
  needsCompact_ = true;
}

void BehaviourList::Compact() {
  // Erasing during a pass would shift the indices ForEach is walking, so needsCompact_ stays set
  // for a later call.
  if (passes_ > 0 || !needsCompact_) return;
  auto drop = [this](Behaviour* b) {
    if (b->listLive_ & bit_) return false;
    b->listPresent_ &= ~bit_;
    return true;
  };
  std::erase_if(items_, drop);
  std::erase_if(pending_, drop);
  needsCompact_ = false;
}

void BehaviourList::Prepare() {
  if (passes_ > 0) return;
  Compact();
  if (pending_.empty()) return;
  std::sort(pending_.begin(), pending_.end(), RunsBefore);
  size_t middle = items_.size();
  items_.insert(items_.end(), pending_.begin(), pending_.end());
  pending_.clear();
  std::inplace_merge(items_.begin(), items_.begin() + middle, items_.end(), RunsBefore);
}

}  // namespace velbrook::engine
