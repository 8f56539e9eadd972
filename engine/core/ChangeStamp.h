#pragma once

#include <cstdint>

namespace velbrook::engine {

// When something a cache depends on last changed. Every mark anywhere takes the next tick of
// one clock, so a value is never handed out twice: a cache keeps what it saw of a stamp (a
// StampSeen) and one comparison tells it nothing changed since, even if the thing it looked at
// was destroyed and another took its address. A copy keeps the value of its original, so the
// two compare equal until either changes. Single-threaded, like the rest of the object model.
//
// The engine's stamps, and what moves them:
//   Transform::worldStamp()        per transform: its world pose may have changed
//   Transform::hierarchyStamp()    any transform got a new parent
//   GameObject::componentsStamp()  per object: a component joined or left its list
//   GameObject::behavioursStamp()  any object's component list, or any behaviour became live
//                                  or stopped being live
//   GameObject::layersStamp()      any object's layer was set
//   Project::collisionStamp()      which layers collide
// Systems mark stamps of their own for lists they derive (the physics world's body and joint
// lists).
class ChangeStamp {
 public:
  ChangeStamp() : value_(++clock_) {}
  void Mark() { value_ = ++clock_; }
  uint64_t value() const { return value_; }
  // The one marked last: it moves when either does, so a cache of both needs one look.
  static const ChangeStamp& Latest(const ChangeStamp& a, const ChangeStamp& b) {
    return a.value_ < b.value_ ? b : a;
  }

 private:
  uint64_t value_;
  inline static uint64_t clock_ = 0;
};

// What a cache last saw of one stamp; a fresh one, or one told to forget, has seen nothing.
class StampSeen {
 public:
  bool Saw(const ChangeStamp& stamp) const { return seen_ == stamp.value(); }
  // True when the stamp moved since the last look, which this call then is.
  bool Look(const ChangeStamp& stamp) {
    if (Saw(stamp)) return false;
    seen_ = stamp.value();
    return true;
  }
  // Takes the stamp as seen without asking.
  void Take(const ChangeStamp& stamp) { seen_ = stamp.value(); }
  void Forget() { seen_ = 0; }

 private:
  uint64_t seen_ = 0;
};

}  // namespace velbrook::engine
