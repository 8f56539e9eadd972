#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velbrook::engine {

// Identifies an object for as long as it lives; a destroyed object's id never matches again.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;
  friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class Object;

// The table behind every reference. Main thread only.
class ObjectTable {
 public:
  static bool IsAlive(ObjectId id) {
    return id.index < slots_.size() && slots_[id.index].generation == id.generation;
  }
  static Object* Resolve(ObjectId id) { return IsAlive(id) ? slots_[id.index].object : nullptr; }
  static size_t LiveCount() { return liveCount_; }

 private:
  friend class Object;
  struct Slot {
    Object* object;
    uint32_t generation;
  };
  static ObjectId Acquire(Object* object);
  static void Release(ObjectId id);

  static std::vector<Slot> slots_;
  static std::vector<uint32_t> free_;
  static size_t liveCount_;
};

// Base of game objects, components and assets: a name and an identity that references can test.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // False once destroyed, even while the memory is still held until the end of the frame.
  bool IsAlive() const { return ObjectTable::IsAlive(id_); }

 protected:
  // Ends the identity early: every reference reads empty from now on.
  void Invalidate();

 private:
  ObjectId id_;
  std::string name_;
};

}  // namespace velbrook::engine
