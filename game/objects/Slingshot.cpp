/*
 * Reads the x reaction of a spring joint on each fixed step and lets the connected body go when
 * that pull has almost vanished. Init() runs when the intro timeline stops and shows the band,
 * ReadyToShoot() arms the shot, and Shoot() switches both joints off and sets `finished`. Only
 * then does StartReattachment() have an effect: it asks for the joints to be put back on the next
 * fixed step.
 */
#include "game/objects/Slingshot.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/sequencer/PlayableDirector.h"
#include "game/objects/CraneMovableObject.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// Spring pull (x) below which she sits pulled back and ready, and below which she is flying.
constexpr float kReadyForce = 60;
constexpr float kLetGoForce = 2;
}  // namespace

void Slingshot::Describe(TypeDescriber<Slingshot>& d) {
  d.Base<Behaviour>()
      .Field("springJoint", &Slingshot::springJoint)
      .Field("sliderJoint", &Slingshot::sliderJoint)
      .Field("introTimeline", &Slingshot::introTimeline)
      .Field("eventTrigger", &Slingshot::eventTrigger)
      .Field("lineRenderer", &Slingshot::lineRenderer)
      .Field("col", &Slingshot::col)
      .Method("Init", &Slingshot::Init)
      .Method("ReadyToShoot", &Slingshot::ReadyToShoot)
      .Method("StartReattachment", &Slingshot::StartReattachment)
      .Method("ReattachToSpring", &Slingshot::ReattachToSpring);
}

void Slingshot::OnStart() {
  // Whoever the spring holds at the start is the one made available or unavailable to the crane
  // later on.
  if (springJoint && springJoint->connectedBody())
    vuraduzid = &springJoint->connectedBody()->gameObject();
  if (eventTrigger) eventTrigger->SetActive(false);
  ShowBand(false);
  if (introTimeline)
    stoppedToken_ = introTimeline->stopped.AddListener([this](PlayableDirector*) { Init(); });
}

void Slingshot::OnDestroy() {
  // The listener captures `this`, so it must not outlive the object; a token of -1 means none was
  // added.
  if (introTimeline && stoppedToken_ >= 0) introTimeline->stopped.RemoveListener(stoppedToken_);
}

void Slingshot::ShowBand(bool shown) {
  if (lineRenderer) lineRenderer->SetEnabled(shown);
}

void Slingshot::Init() {
  Log::Info("Init elastic spring");
  ShowBand(true);
  ready = false;
  finished = false;
}

void Slingshot::ReadyToShoot() {
  ready = true;
}

void Slingshot::StartReattachment() {
  if (finished) Attach = true;
}

void Slingshot::ReattachToSpring() {
  // Init() also clears `ready`, so after each reattachment ReadyToShoot() has to be called again
  // before the band can shoot.
  Init();
  if (springJoint) springJoint->SetEnabled(true);
  if (sliderJoint) sliderJoint->SetEnabled(true);
  SetEnabled(true);
  finished = false;
  SetVuraduzidAvailable(true);
}

void Slingshot::SetVuraduzidAvailable(bool available) {
  if (!vuraduzid) return;
  if (auto* movable = vuraduzid->GetComponent<CraneMovableObject>())
    movable->SetIsAvailable(available);
}

void Slingshot::Shoot() {
  if (springJoint) springJoint->SetEnabled(false);
  if (sliderJoint) sliderJoint->SetEnabled(false);
  ShowBand(false);
  finished = true;
  SetVuraduzidAvailable(false);
}

void Slingshot::OnFixedStep() {
  if (Attach) {
    ReattachToSpring();
    Attach = false;
  }
  if (!springJoint) return;
  // The reaction is that of the last physics step; before the first there is none to read.
  if (!stepped_) {
    stepped_ = true;
    return;
  }
  float pull = springJoint->reactionForce().x;
  // `inReadyState` latches, so the event object is switched on when the pull first drops below the
  // limit and not again on every later step.
  if (!inReadyState && pull < kReadyForce) {
    if (eventTrigger) eventTrigger->SetActive(true);
    inReadyState = true;
  }
  // A pull of 40 is under kReadyForce but does not shoot; 1.5 does, provided `ready` is set.
  // `finished` keeps the slack spring from shooting again on each following step.
  if (ready && !finished && pull < kLetGoForce) Shoot();
}

}  // namespace velbrook::hoistling
