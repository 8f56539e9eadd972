#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/sequencer/PlayableDirector.h"

namespace velbrook::hoistling {

// A spring band the second character sits in. Pulled back by the crane and let go, the spring
// throws her: once she is flying (the spring's pull almost gone) she is let loose and the crane
// cannot take her until she is put back in the band.
class Slingshot : public engine::Behaviour {
 public:
  engine::Ref<engine::SpringJoint2D> springJoint;
  engine::Ref<engine::SliderJoint2D> sliderJoint;
  engine::Ref<engine::PlayableDirector> introTimeline;
  engine::Ref<engine::GameObject> eventTrigger;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Collider2D> col;
  bool ready = false;
  bool finished = false;
  bool Attach = false;
  bool inReadyState = false;
  engine::Ref<engine::GameObject> vuraduzid;

  void Init();
  void ReadyToShoot();
  void StartReattachment();
  void ReattachToSpring();

  void OnStart() override;
  void OnDestroy() override;
  void OnFixedStep() override;
  static void Describe(engine::TypeDescriber<Slingshot>& d);

 private:
  void Shoot();
  void SetVuraduzidAvailable(bool available);
  void ShowBand(bool shown);

  int stoppedToken_ = -1;
  bool stepped_ = false;
};

}  // namespace velbrook::hoistling
