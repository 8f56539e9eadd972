#include "engine/core/object/Object.h"

namespace velbrook::engine {

// Slot 0 is never handed out, so a default id is never alive.
std::vector<ObjectTable::Slot> ObjectTable::slots_{{nullptr, 1}};
std::vector<uint32_t> ObjectTable::free_;
size_t ObjectTable::liveCount_ = 0;

ObjectId ObjectTable::Acquire(Object* object) {
  ++liveCount_;
  if (!free_.empty()) {
    uint32_t index = free_.back();
    free_.pop_back();
    slots_[index].object = object;
    return {index, slots_[index].generation};
  }
  slots_.push_back({object, 1});
  return {static_cast<uint32_t>(slots_.size() - 1), 1};
}

void ObjectTable::Release(ObjectId id) {
  if (!IsAlive(id)) return;
  --liveCount_;
  Slot& slot = slots_[id.index];
  slot.object = nullptr;
  // Generation 0 is reserved for "no object".
  if (++slot.generation == 0) slot.generation = 1;
  free_.push_back(id.index);
}

Object::Object() : id_(ObjectTable::Acquire(this)) {}

Object::~Object() {
  ObjectTable::Release(id_);
}

void Object::Invalidate() {
  ObjectTable::Release(id_);
}

}  // namespace velbrook::engine
