#pragma once

#include <bit>
#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include <box2d/b2_world_callbacks.h>

class b2Body;

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

namespace velbrook::engine {

class Effector2D;
struct Contact2D;

// Keeps which colliders touch, from Box2D's begin and end reports, and sends the enter, stay
// and exit events to behaviours. Box2D only reports during a step (and while shapes are
// destroyed); nothing is sent from inside its calls:
// - Events of a step are sent after it, pair by pair: enter on the step the pair begins, stay
//   on every later step, exit on the step it ends. Triggers stay on every step; a contact
//   between two bodies that are both asleep (a static one always is) sends no stay until one
//   of them wakes, as a settled pile would otherwise cost more than its simulation.
// - A pair ended outside a step (a collider disabled, destroyed or taken out of the simulation)
//   sends its exit as soon as the change is done. A pair that never sent its enter ends quietly.
// - While shapes are rebuilt (keepContacts), pairs left without contact wait for the next step:
//   if the new shapes touch again, the pair goes on without an event.
// Events go to the enabled behaviours of each collider's object and, for a collider on a child
// of its body, also of the body's object.
class ContactTracker : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

  void SetInStep(bool inStep);
  void SetKeepContacts(bool keep) { keepContacts_ = keep; }
  // Keeps the kinematic overlaps of `collider` open through the next two steps: a body made
  // dynamic gets its Box2D contacts at the end of one step and touches in the next.
  void HoldOverlaps(const Collider2D& collider);

  // Sends the events of the step just taken.
  void DispatchStep();
  // Sends the exits of pairs ended outside a step.
  void FlushExits();
  // Ends every pair of a collider leaving the world (after its shapes are gone).
  void Forget(const Collider2D& collider);
  // Box2D makes no contacts between bodies that are not dynamic, but triggers still report them:
  // these overlaps are found after each step and passed here, all of them, in one call.
  void SetOverlaps(const std::vector<std::pair<Collider2D*, Collider2D*>>& overlaps);
  // Ends the found overlaps of a collider at once (its body stopped being simulated).
  void EndOverlaps(const Collider2D& collider);

  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  bool IsTouchingLayers(const Collider2D& collider, uint32_t mask) const;
  // Calls visit(effector, effectorCollider, target) for every solid collider inside an
  // effector's trigger.
  template <class F>
  void ForEachEffectorOverlap(F&& visit) const;

  // The impulses solved this step on a contact begun in it, or null.
  const float* FreshImpulses(const b2Contact* contact, bool normal) const;

 private:
  // Where a pair is in its life, in one word: a step tells a pair that only stays by one test.
  struct Life {
    bool announced = false;
    bool ended = false;
    // Steps the pair is kept open without touching while Box2D rebuilds its contacts.
    uint8_t waiting = 0;
    bool dead = false;
  };
  static constexpr uint32_t kStaying = std::bit_cast<uint32_t>(Life{true, false, 0, false});
  // What every step reads of a pair; the rest is in its detail, at the same index.
  struct Pair {
    Collider2D* first = nullptr;
    Collider2D* second = nullptr;
    b2Body* bodyA = nullptr;
    b2Body* bodyB = nullptr;
    uint16_t contactCount = 0;
    bool trigger = false;
    // Touching without a Box2D contact, as found by the last SetOverlaps.
    bool overlap = false;
    Life life;
  };
  struct PairDetail {
    std::vector<b2Contact*> contacts;
    // The second collider's body velocity minus the first's when the pair began.
    Vector2 enterVelocity{0, 0};
    uint64_t key = 0;
  };
  enum class Phase { Enter, Stay, Exit };

  static uint64_t KeyOf(const Collider2D& a, const Collider2D& b);
  static bool Touches(const Pair& p) { return p.contactCount || p.overlap; }
  PairDetail& DetailOf(const Pair& p) { return details_[&p - pairs_.data()]; }
  // Announced, going on and alive: it only stays this step.
  static bool Steady(const Pair& p) { return std::bit_cast<uint32_t>(p.life) == kStaying; }
  // Sends what a pair's change of life calls for; true when it goes on and stays this step.
  bool DispatchChange(uint32_t index);
  Pair& Open(Collider2D* a, Collider2D* b);
  static Vector2 VelocityOf(const Collider2D& collider);
  static bool Awake(const Pair& pair);
  Pair* Find(uint64_t key);
  void End(uint32_t index);
  void Kill(Pair& pair);
  void Send(Phase phase, uint32_t index);
  void SendTrigger(Phase phase, Collider2D& self, Collider2D& other);
  void StayTrigger(const Pair& pair);
  void SendContact(Phase phase, const Pair& pair, bool firstSide);
  void Compact();
  template <class F>
  static void Visit(const Collider2D::Receivers& receivers, const Collider2D::Receiver& receiver,
                    uint32_t hook, F&& visit);
  template <class F>
  static void ForEachReceiver(Collider2D& collider, uint32_t hook, F&& visit);
  template <class F>
  static void WalkReceivers(Collider2D& collider, uint32_t hook, F&& visit);
  static void Refresh(Collider2D& collider);
  // A receiver's hooks if its behaviour is live, else none.
  static uint32_t HooksNow(const Collider2D::Receiver& receiver);
  static void Rebuild(Collider2D::Receivers& receivers, const GameObject& own,
                      const GameObject* bodyObject);

  // Contacts begun in this step and the impulses solved on them. A contact that begins at a time
  // of impact keeps no impulse in its manifold, so its enter reads them from here.
  struct Fresh {
    b2Contact* contact;
    float normal[2];
    float tangent[2];
  };

  std::vector<Pair> pairs_;
  std::vector<PairDetail> details_;
  std::vector<Fresh> fresh_;
  // Pairs begin and end all the time (a crate rocking on an edge); the pool takes back the map's
  // nodes and the spare lists keep the contact lists' room, so that this costs no allocation.
  std::pmr::unsynchronized_pool_resource indexNodes_;
  std::pmr::unordered_map<uint64_t, uint32_t> index_{&indexNodes_};
  std::vector<std::vector<b2Contact*>> spareContacts_;
  std::vector<uint32_t> exits_;
  // Which pairs the last SetOverlaps found, kept so that a step does not allocate it.
  std::vector<bool> seen_;
  int depth_ = 0;
  size_t overlapCount_ = 0;
  size_t deadCount_ = 0;
  bool inStep_ = false;
  bool keepContacts_ = false;
};

template <class F>
void ContactTracker::ForEachEffectorOverlap(F&& visit) const {
  for (const Pair& p : pairs_) {
    if (p.life.dead || !p.trigger || !Touches(p)) continue;
    Collider2D* a = p.first;
    Collider2D* b = p.second;
    if (a->effector_ && !b->isTrigger()) visit(*a->effector_, *a, *b);
    if (b->effector_ && !a->isTrigger()) visit(*b->effector_, *b, *a);
  }
}

}  // namespace velbrook::engine
