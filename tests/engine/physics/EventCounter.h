/*
 * Records the physics callbacks that reach one game object, so a test can step the world and then
 * compare counts, order and details. Trigger and contact callbacks go through Note, which bumps a
 * counter and logs enters and exits under the other object's name; contact enter and joint break
 * also save what they were told. Nothing is reset, so the numbers run from the component's
 * creation.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Joint2D.h"

namespace velbrook::test {

using namespace velbrook::engine;

// Counts the physics events its object receives and keeps what the last contact enter said.
class EventCounter : public Behaviour {
 public:
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  int contactEnter = 0, contactStay = 0, contactExit = 0;
  int jointBreaks = 0;
  Vector2 brokenForce{0, 0};
  // Starts true, so reading false proves that a break was reported and found the joint already
  // out.
  bool brokenInWorld = true;
  std::vector<std::string> events;
  Vector2 enterVelocity{0, 0};
  std::vector<ContactPoint2D> enterPoints;
  Collider2D* enterOwnCollider = nullptr;
  Rigidbody2D* enterOtherBody = nullptr;

  void OnTriggerEnter(Collider2D& other) override { Note(triggerEnter, "TriggerEnter", other); }
  void OnTriggerStay(Collider2D& other) override { Note(triggerStay, "TriggerStay", other); }
  void OnTriggerExit(Collider2D& other) override { Note(triggerExit, "TriggerExit", other); }
  void OnContactEnter(const Contact2D& c) override {
    Note(contactEnter, "ContactEnter", *c.collider);
    enterVelocity = c.relativeVelocity;
    enterPoints.assign(c.contacts().begin(), c.contacts().end());
    enterOwnCollider = c.ownCollider;
    enterOtherBody = c.rigidbody;
  }
  void OnContactStay(const Contact2D& c) override { Note(contactStay, "ContactStay", *c.collider); }
  void OnContactExit(const Contact2D& c) override { Note(contactExit, "ContactExit", *c.collider); }
  void OnJointBreak(Joint2D& joint) override {
    ++jointBreaks;
    brokenForce = joint.reactionForce();
    brokenInWorld = joint.isInWorld();
    events.push_back("JointBreak " + joint.gameObject().name());
  }

  static void Describe(TypeDescriber<EventCounter>& d) { d.Base<Behaviour>(); }

 private:
  void Note(int& count, const char* what, Collider2D& other) {
    ++count;
    // Stays are counted but kept out of the log, which then reads as a plain order of changes,
    // such as "TriggerEnter Box".
    if (std::string(what).find("Stay") == std::string::npos)
      events.push_back(std::string(what) + " " + other.gameObject().name());
  }
};

// An inline variable is one object however many sources include this header, so the registration
// runs once.
inline const bool kEventCounterRegistered =
    (TypeRegistry::Instance().Register<EventCounter>("EventCounter"), true);

}  // namespace velbrook::test
