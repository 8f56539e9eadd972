/*
 * Gathers Box2D's contact callbacks into one record per pair of colliders and turns the records
 * into enter, stay and exit calls. Inside a step the callbacks just update records, which
 * DispatchStep walks later; outside one, an announced pair that ends is queued in exits_ for
 * FlushExits. pairs_ and details_ run in parallel and are found through index_ by a key that
 * ignores order. Dead records keep their place until no events are being sent, so indices stay
 * good. Colliders cache their receivers, and change stamps tell when to read them again.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <utility>

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/TypeInfo.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/PhysicsMath.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::engine {
namespace {

// The object of the collider's body when that is another than the collider's own, else null.
const GameObject* BodyObjectOf(const Collider2D& collider, const Rigidbody2D* body) {
  if (!body || &body->gameObject() == &collider.gameObject()) return nullptr;
  return &body->gameObject();
}

// The later stamp stands for both objects, so a change in either component list is noticed.
const ChangeStamp& ComponentsStampOf(const GameObject& own, const GameObject* bodyObject) {
  if (!bodyObject) return own.componentsStamp();
  return ChangeStamp::Latest(own.componentsStamp(), bodyObject->componentsStamp());
}

}  // namespace

uint32_t ContactTracker::HooksNow(const Collider2D::Receiver& receiver) {
  return receiver.behaviour->isActiveAndEnabled() ? receiver.hooks : 0;
}

// Rebuilt only when a component list changed, its liveness read again when a behaviour's
// changed, and neither while being walked: its behaviours stay allocated until the end of the
// frame, so an older list is still safe.
void ContactTracker::Refresh(Collider2D& collider) {
  Collider2D::Receivers& r = collider.receivers_;
  if (r.busy || !r.behaviours.Look(GameObject::behavioursStamp())) return;
  const GameObject& own = collider.gameObject();
  const GameObject* bodyObject = BodyObjectOf(collider, collider.rigidbody_);
  // The component lists are looked at just when the behaviours stamp has moved, which is why
  // SetRigidbody forgets both stamps and not this one alone.
  if (r.components.Look(ComponentsStampOf(own, bodyObject))) {
    Rebuild(r, own, bodyObject);
    return;
  }
  r.ForEach([](Collider2D::Receiver& receiver) { receiver.liveHooks = HooksNow(receiver); });
}

void ContactTracker::Rebuild(Collider2D::Receivers& r, const GameObject& own,
                             const GameObject* bodyObject) {
  r.count = 0;
  r.rest.clear();
  auto add = [&r](const GameObject& object) {
    for (const auto& c : object.components()) {
      // Components without a contact or trigger hook are left out; the cast to Behaviour below
      // relies on that.
      uint32_t hooks = c->typeInfo().hookMask & (kHookContact | kHookTrigger);
      if (!hooks) continue;
      Collider2D::Receiver receiver{static_cast<Behaviour*>(c.get()), hooks, 0};
      receiver.liveHooks = HooksNow(receiver);
      r.Add(receiver);
    }
  };
  add(own);
  if (bodyObject) add(*bodyObject);
}

// The kept hooks hold while nothing changed since the list was refreshed; a receiver called
// before may have changed that (or the list, busy, could not be refreshed).
template <class F>
inline void ContactTracker::Visit(const Collider2D::Receivers& r,
                                  const Collider2D::Receiver& receiver, uint32_t hook, F&& visit) {
  uint32_t hooks =
      r.behaviours.Saw(GameObject::behavioursStamp()) ? receiver.liveHooks : HooksNow(receiver);
  if (hooks & hook) visit(*receiver.behaviour);
}

// Most events go to a collider with one receiver and a list up to date: that case is short
// enough to be made where the event is sent, and nothing of the list is read after the call,
// so it needs no guard.
template <class F>
inline void ContactTracker::ForEachReceiver(Collider2D& collider, uint32_t hook, F&& visit) {
  const Collider2D::Receivers& r = collider.receivers_;
  if (r.count == 1 && r.behaviours.Saw(GameObject::behavioursStamp())) {
    if (r.first.liveHooks & hook) visit(*r.first.behaviour);
    return;
  }
  WalkReceivers(collider, hook, visit);
}

template <class F>
void ContactTracker::WalkReceivers(Collider2D& collider, uint32_t hook, F&& visit) {
  Refresh(collider);
  Collider2D::Receivers& r = collider.receivers_;
  // A count and not a flag: a hook may cause further events for the same collider, and the list
  // must stay put until the outermost walk ends.
  ++r.busy;
  r.ForEach([&](const Collider2D::Receiver& receiver) { Visit(r, receiver, hook, visit); });
  --r.busy;
}

// The smaller index goes into the upper half, so both orders give one key: 7 and 3 become (3 <<
// 32) | 7 either way.
uint64_t ContactTracker::KeyOf(const Collider2D& a, const Collider2D& b) {
  uint64_t x = a.id().index, y = b.id().index;
  if (x > y) std::swap(x, y);
  return (x << 32) | y;
}

// A collider's Box2D body is its component's, or a static one of its own that never moves.
Vector2 ContactTracker::VelocityOf(const Collider2D& collider) {
  if (!collider.body_) return {0, 0};
  return physics::FromB2(collider.body_->GetLinearVelocity());
}

// The pointer holds until pairs_ grows or is compacted.
ContactTracker::Pair* ContactTracker::Find(uint64_t key) {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &pairs_[it->second];
}

void ContactTracker::SetInStep(bool inStep) {
  inStep_ = inStep;
  // Cleared when a step starts and not when it ends, so enter events sent after the step can still
  // read the impulses.
  if (inStep) fresh_.clear();
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Collider2D* a = Collider2D::OfFixture(contact->GetFixtureA());
  Collider2D* b = Collider2D::OfFixture(contact->GetFixtureB());
  if (!a || !b) return;
  // Sensors are never solved, so they have no impulses to collect.
  if (inStep_ && !contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor())
    fresh_.push_back({contact, {0, 0}, {0, 0}});
  Pair& p = Open(a, b);
  DetailOf(p).contacts.push_back(contact);
  ++p.contactCount;
  // Set again with every contact, because a pair that was held can come back on a different body.
  p.bodyA = contact->GetFixtureA()->GetBody();
  p.bodyB = contact->GetFixtureB()->GetBody();
}

// The bodies of a pair's latest contact: a pair that still has contacts has live bodies.
bool ContactTracker::Awake(const Pair& pair) {
  return pair.bodyA->IsAwake() || pair.bodyB->IsAwake();
}

ContactTracker::Pair& ContactTracker::Open(Collider2D* a, Collider2D* b) {
  // Puts the two sides in the order KeyOf uses, so `first` is the collider with the smaller index.
  if (a->id().index > b->id().index) std::swap(a, b);
  uint64_t key = KeyOf(*a, *b);
  if (Pair* p = Find(key)) {
    // A pair that parted and met again goes on as if it had never ended. `announced` is kept, so
    // an enter already sent is not repeated.
    p->life.ended = false;
    p->life.waiting = 0;
    return *p;
  }
  Pair p;
  p.first = a;
  p.second = b;
  // Fixed for the life of the record: the exit is of the same kind as the enter even if isTrigger
  // has changed since.
  p.trigger = a->isTrigger() || b->isTrigger();
  PairDetail detail;
  // Reuses the storage of lists that Compact has set aside, so new pairs need not allocate.
  if (!spareContacts_.empty()) {
    detail.contacts = std::move(spareContacts_.back());
    spareContacts_.pop_back();
  }
  detail.key = key;
  // The second side's velocity seen from the first. It is taken here because the solver may have
  // changed both velocities by the time the enter is sent.
  detail.enterVelocity = VelocityOf(*b) - VelocityOf(*a);
  index_.emplace(key, static_cast<uint32_t>(pairs_.size()));
  pairs_.push_back(p);
  details_.push_back(std::move(detail));
  return pairs_.back();
}

// Makes the given pairs the full set of overlaps. Listed pairs are opened or kept; an older one
// that is missing loses its flag, and ends unless a contact or a wait still holds it.
void ContactTracker::SetOverlaps(const std::vector<std::pair<Collider2D*, Collider2D*>>& overlaps) {
  if (overlaps.empty() && overlapCount_ == 0) return;
  std::vector<bool>& seen = seen_;
  seen.assign(pairs_.size(), false);
  for (const auto& [a, b] : overlaps) {
    Pair& p = Open(a, b);
    if (!p.overlap) ++overlapCount_;
    p.overlap = true;
    uint32_t index = static_cast<uint32_t>(&p - pairs_.data());
    // Pairs opened in this loop lie past the end of `seen`; they are current by definition and
    // need no mark.
    if (index < seen.size()) seen[index] = true;
  }
  for (uint32_t i = 0; i < seen.size(); ++i) {
    Pair& p = pairs_[i];
    if (seen[i] || !p.overlap || p.life.dead) continue;
    p.overlap = false;
    --overlapCount_;
    if (!p.contactCount && !p.life.waiting) p.life.ended = true;
  }
}

void ContactTracker::HoldOverlaps(const Collider2D& collider) {
  for (Pair& p : pairs_) {
    if (p.life.dead || p.life.ended || !p.overlap ||
        (p.first != &collider && p.second != &collider))
      continue;
    // Lasts through one dispatch without an overlap: DispatchChange takes 2 down to 1 and then to
    // 0, and at 0 a pair that still does not touch ends.
    p.life.waiting = 2;
  }
}

void ContactTracker::EndOverlaps(const Collider2D& collider) {
  for (uint32_t i = 0; i < pairs_.size(); ++i) {
    Pair& p = pairs_[i];
    if (p.life.dead || !p.overlap || (p.first != &collider && p.second != &collider)) continue;
    // Cleared and counted here, before End, because Kill would count a set flag down again.
    p.overlap = false;
    --overlapCount_;
    if (!p.contactCount) End(i);
  }
}

void ContactTracker::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  for (Fresh& f : fresh_) {
    if (f.contact != contact) continue;
    for (int32 i = 0; i < impulse->count && i < 2; ++i) {
      // Added up because Box2D may solve a contact more than once in a step. Contacts that began
      // earlier have no entry and are ignored.
      f.normal[i] += impulse->normalImpulses[i];
      f.tangent[i] += impulse->tangentImpulses[i];
    }
    return;
  }
}

void ContactTracker::EndContact(b2Contact* contact) {
  // Box2D may reuse the memory of an ended contact for a new one.
  std::erase_if(fresh_, [contact](const Fresh& f) { return f.contact == contact; });
  Collider2D* a = Collider2D::OfFixture(contact->GetFixtureA());
  Collider2D* b = Collider2D::OfFixture(contact->GetFixtureB());
  if (!a || !b) return;
  auto it = index_.find(KeyOf(*a, *b));
  // The record may already be gone, for instance after Forget.
  if (it == index_.end()) return;
  Pair& p = pairs_[it->second];
  std::vector<b2Contact*>& contacts = details_[it->second].contacts;
  auto found = std::find(contacts.begin(), contacts.end(), contact);
  if (found != contacts.end()) {
    *found = contacts.back();
    contacts.pop_back();
    --p.contactCount;
  }
  // Another contact or an overlap still joins the two colliders, as happens with colliders of
  // several shapes.
  if (Touches(p)) return;
  if (keepContacts_) {
    // A contact in the next step clears the wait in Open and the pair goes on; without one, the
    // next dispatch ends it. The maximum keeps a longer wait set by HoldOverlaps.
    p.life.waiting = std::max<uint8_t>(p.life.waiting, 1);
  } else if (inStep_) {
    // Just marked, since DispatchStep will send the exit, after the enter if the pair also began
    // in this step.
    p.life.ended = true;
  } else {
    End(it->second);
  }
}

void ContactTracker::End(uint32_t index) {
  Pair& p = pairs_[index];
  // Nobody has heard of this pair, so it goes without an exit.
  if (!p.life.announced) {
    Kill(p);
    return;
  }
  // Keeps a pair from being queued twice.
  if (p.life.ended) return;
  p.life.ended = true;
  exits_.push_back(index);
}

void ContactTracker::Kill(Pair& pair) {
  if (pair.life.dead) return;
  pair.life.dead = true;
  if (pair.overlap) --overlapCount_;
  pair.overlap = false;
  // The key is freed at once, so the same colliders can open a new record while this one waits to
  // be compacted away.
  index_.erase(DetailOf(pair).key);
  ++deadCount_;
}

void ContactTracker::Forget(const Collider2D& collider) {
  for (uint32_t i = 0; i < pairs_.size(); ++i) {
    Pair& p = pairs_[i];
    if (p.life.dead || p.life.ended || (p.first != &collider && p.second != &collider)) continue;
    // The Box2D contacts are dropped without waiting for their own end callbacks; with the list
    // empty and the overlap cleared, nothing holds the pair any longer.
    details_[i].contacts.clear();
    p.contactCount = 0;
    if (p.overlap) --overlapCount_;
    p.overlap = false;
    End(i);
  }
}

// Most events of a step are trigger stays, so they take a shorter way than Send.
inline void ContactTracker::StayTrigger(const Pair& pair) {
  Collider2D& a = *pair.first;
  Collider2D& b = *pair.second;
  ForEachReceiver(a, kHookTrigger, [&b](Behaviour& receiver) { receiver.OnTriggerStay(b); });
  if (pair.life.dead) return;
  ForEachReceiver(b, kHookTrigger, [&a](Behaviour& receiver) { receiver.OnTriggerStay(a); });
}

void ContactTracker::DispatchStep() {
  // A hook can lead back into FlushExits. The raised depth makes that inner call leave the
  // compaction to the outermost one, so the indices used here stay valid.
  ++depth_;
  // Pairs only begin inside a step and the list is compacted only once no events are being
  // sent, so it stays where it is while they are.
  Pair* const pairs = pairs_.data();
  const uint32_t count = static_cast<uint32_t>(pairs_.size());
  for (uint32_t i = 0; i < count; ++i) {
    Pair& p = pairs[i];
    // DispatchChange returns true for an announced pair that goes on, so a pair gets an enter or a
    // stay in one pass, not both.
    if (!Steady(p) && (p.life.dead || !DispatchChange(i))) continue;
    if (p.trigger) {
      StayTrigger(p);
    } else if (Awake(p)) {
      Send(Phase::Stay, i);
    }
  }
  --depth_;
  // Sends the exits that hooks caused during the walk.
  FlushExits();
}

bool ContactTracker::DispatchChange(uint32_t i) {
  Pair& p = pairs_[i];
  if (p.life.waiting) {
    --p.life.waiting;
    if (!p.life.waiting && !Touches(p)) {
      // The pair ended before its enter was sent, so neither event goes out.
      if (!p.life.announced) {
        Kill(p);
        return false;
      }
      p.life.ended = true;
    }
  }
  if (!p.life.announced) {
    p.life.announced = true;
    Send(Phase::Enter, i);
    // A pair that began and ended within one step falls through and gets its exit right after its
    // enter.
    if (p.life.dead || !p.life.ended) return false;
  } else if (!p.life.ended) {
    return true;
  }
  // Killed before the exit goes out, so IsTouching already answers false inside the hook. If the
  // same exit is also queued, FlushExits skips it as dead.
  Kill(p);
  Send(Phase::Exit, i);
  return false;
}

void ContactTracker::FlushExits() {
  ++depth_;
  // Exit hooks may end more pairs. The queue is swapped out so that they can append while it is
  // walked, and the loop runs until nothing new appears.
  while (!exits_.empty()) {
    std::vector<uint32_t> queue;
    queue.swap(exits_);
    for (uint32_t index : queue) {
      if (pairs_[index].life.dead) continue;
      Kill(pairs_[index]);
      Send(Phase::Exit, index);
    }
  }
  --depth_;
  if (depth_ == 0) Compact();
}

// Slides live records over dead ones in order. With live, dead, live, the record at 2 moves to 1
// and index_ follows. Indices held elsewhere would go stale, so this runs once exits_ is empty and
// no events are being sent.
void ContactTracker::Compact() {
  if (deadCount_ == 0) return;
  size_t kept = 0;
  for (size_t i = 0; i < pairs_.size(); ++i) {
    if (pairs_[i].life.dead) continue;
    if (kept != i) {
      pairs_[kept] = pairs_[i];
      // Swapped and not copied, so that the dead records' lists gather in the tail, where their
      // storage is put aside for Open.
      std::swap(details_[kept], details_[i]);
      index_[details_[kept].key] = static_cast<uint32_t>(kept);
    }
    ++kept;
  }
  for (size_t i = kept; i < details_.size(); ++i) {
    details_[i].contacts.clear();
    spareContacts_.push_back(std::move(details_[i].contacts));
  }
  pairs_.resize(kept);
  details_.resize(kept);
  deadCount_ = 0;
}

void ContactTracker::Send(Phase phase, uint32_t index) {
  const Pair& p = pairs_[index];
  Collider2D& a = *p.first;
  Collider2D& b = *p.second;
  // A receiver on the first side may end the pair; the second side then hears its exit instead.
  if (p.trigger) {
    SendTrigger(phase, a, b);
    if (phase == Phase::Exit || !p.life.dead) SendTrigger(phase, b, a);
  } else {
    SendContact(phase, p, true);
    if (phase == Phase::Exit || !p.life.dead) SendContact(phase, p, false);
  }
}

void ContactTracker::SendTrigger(Phase phase, Collider2D& self, Collider2D& other) {
  switch (phase) {
    case Phase::Enter:
      ForEachReceiver(self, kHookTrigger, [&](Behaviour& b) { b.OnTriggerEnter(other); });
      break;
    case Phase::Stay:
      ForEachReceiver(self, kHookTrigger, [&](Behaviour& b) { b.OnTriggerStay(other); });
      break;
    case Phase::Exit:
      ForEachReceiver(self, kHookTrigger, [&](Behaviour& b) { b.OnTriggerExit(other); });
      break;
  }
}

void ContactTracker::SendContact(Phase phase, const Pair& pair, bool firstSide) {
  Collider2D& own = firstSide ? *pair.first : *pair.second;
  Collider2D& other = firstSide ? *pair.second : *pair.first;
  Contact2D contact;
  contact.collider = &other;
  contact.rigidbody = other.rigidbody_;
  contact.ownCollider = &own;
  contact.ownRigidbody = own.rigidbody_;
  const PairDetail& detail = DetailOf(pair);
  if (phase == Phase::Enter) {
    contact.relativeVelocity = firstSide ? detail.enterVelocity : -detail.enterVelocity;
  } else {
    // Read at the moment of sending, so it includes what earlier hooks did to either body.
    contact.relativeVelocity = VelocityOf(other) - VelocityOf(own);
  }
  // Just a pointer, read if the receiver asks for points; records do not move during a dispatch,
  // so it holds for the call.
  if (phase != Phase::Exit) contact.source_ = &detail.contacts;
  if (phase == Phase::Enter) contact.fresh_ = this;
  ForEachReceiver(own, kHookContact, [&](Behaviour& b) {
    switch (phase) {
      case Phase::Enter:
        b.OnContactEnter(contact);
        break;
      case Phase::Stay:
        b.OnContactStay(contact);
        break;
      case Phase::Exit:
        b.OnContactExit(contact);
        break;
    }
  });
}

// Null means the contact did not begin in the latest step, or was a sensor's.
const float* ContactTracker::FreshImpulses(const b2Contact* contact, bool normal) const {
  for (const Fresh& f : fresh_) {
    if (f.contact == contact) return normal ? f.normal : f.tangent;
  }
  return nullptr;
}

bool ContactTracker::IsTouching(const Collider2D& a, const Collider2D& b) const {
  auto it = index_.find(KeyOf(a, b));
  if (it == index_.end()) return false;
  const Pair& p = pairs_[it->second];
  // A waiting pair still counts as touching, so a reshaped collider does not seem to let go before
  // the next step has decided.
  return !p.life.dead && !p.life.ended && (Touches(p) || p.life.waiting);
}

bool ContactTracker::IsTouchingLayers(const Collider2D& collider, uint32_t mask) const {
  for (const Pair& p : pairs_) {
    if (p.life.dead || p.life.ended || (!Touches(p) && !p.life.waiting)) continue;
    const Collider2D* other = nullptr;
    if (p.first == &collider) other = p.second;
    if (p.second == &collider) other = p.first;
    // The layer is cut to 0 to 31 to keep the shift in range. Mask 4 and layer 2 give 4 >> 2 = 1,
    // a match. It is the object's current layer, not the one stored for filtering.
    if (other && ((mask >> (other->gameObject().layer() & 31)) & 1u)) return true;
  }
  return false;
}

}  // namespace velbrook::engine
