/*
 * Picks the best virtual camera at each step, blends pose and lens from the former one, and writes
 * the result to its own object. ManualUpdate drives this: a changed choice goes through Activate,
 * which finds the blend by object names and prepares blend_, and each step then advances that
 * blend until its time is up. output_ keeps the last state shown, which new blends start from, and
 * hasOutput_ tells whether there is one yet.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/anim/Ease.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Camera.h"

namespace velbrook::engine {

namespace {

// Hermite from 0 to 1 that starts flat and leaves at slope 1.
float EaseInCurve(float t) {
  return -t * t * t + 2 * t * t;
}

}  // namespace

void CameraBlendDefinition::Describe(TypeDescriber<CameraBlendDefinition>& d) {
  d.Field("m_Style", &CameraBlendDefinition::m_Style)
      .Field("m_Time", &CameraBlendDefinition::m_Time)
      .Field("m_CustomCurve", &CameraBlendDefinition::m_CustomCurve);
}

float CameraBlendDefinition::BlendTime() const {
  // Negative times count as 0, which Activate takes as an immediate switch.
  return m_Style == CameraBlendStyle::Cut ? 0 : std::max(0.0f, m_Time);
}

float CameraBlendDefinition::Evaluate(float fraction) const {
  float t = std::clamp(fraction, 0.0f, 1.0f);
  switch (m_Style) {
    case CameraBlendStyle::Cut:
      return 1;
    case CameraBlendStyle::EaseInOut:
      return t * t * (3 - 2 * t);
    case CameraBlendStyle::EaseIn:
      return EaseInCurve(t);
    case CameraBlendStyle::EaseOut:
      // EaseIn mirrored, so it starts at slope 1 and ends flat: at t = 0.5 EaseIn gives 0.375 and
      // this gives 0.625.
      return 1 - EaseInCurve(1 - t);
    case CameraBlendStyle::HardIn:
      return EvaluateEase(Ease::InCubic, t);
    case CameraBlendStyle::HardOut:
      return EvaluateEase(Ease::OutCubic, t);
    case CameraBlendStyle::Linear:
      return t;
    case CameraBlendStyle::Custom:
      // A curve whose length is 0 falls back to linear. Values are held to 0..1, so the pose
      // cannot overshoot either camera.
      return m_CustomCurve.length() ? std::clamp(m_CustomCurve.Evaluate(t), 0.0f, 1.0f) : t;
  }
  return t;
}

void CustomBlend::Describe(TypeDescriber<CustomBlend>& d) {
  d.Field("m_From", &CustomBlend::m_From)
      .Field("m_To", &CustomBlend::m_To)
      .Field("m_Blend", &CustomBlend::m_Blend);
}

float CameraBlend::BlendWeight() const {
  if (Duration <= 0) return 1;
  return definition.Evaluate(TimeInBlend / Duration);
}

void CameraBrain::Describe(TypeDescriber<CameraBrain>& d) {
  d.Base<Behaviour>()
      .Field("m_DefaultBlend", &CameraBrain::m_DefaultBlend)
      .Field("m_CustomBlends", &CameraBrain::m_CustomBlends)
      .Field("m_IgnoreTimeScale", &CameraBrain::m_IgnoreTimeScale)
      .Field("m_CameraActivatedEvent", &CameraBrain::m_CameraActivatedEvent)
      .Field("m_BlendFinishedEvent", &CameraBrain::m_BlendFinishedEvent);
}

void CameraBrain::OnEnable() {
  VirtualCameraSystem::Current()->Add(*this);
}

void CameraBrain::OnDisable() {
  VirtualCameraSystem::Current()->Remove(*this);
}

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
  return active_.get();
}

bool CameraBrain::IsLive(const VirtualCamera& camera) const {
  if (active_.get() == &camera) return true;
  // CamA counts as live even when the blend starts from a frozen pose and no longer reads that
  // camera's state.
  return blending_ && blend_.CamA.get() == &camera;
}

CameraBlendDefinition CameraBrain::BlendFor(const VirtualCamera* from,
                                            const VirtualCamera& to) const {
  const std::string none;
  const std::string& fromName = from ? from->gameObject().name() : none;
  const std::string& toName = to.gameObject().name();
  auto find = [&](bool anyFrom, bool anyTo) -> const CustomBlend* {
    for (const CustomBlend& b : m_CustomBlends) {
      // Without a previous camera, only entries with the wildcard as m_From can match.
      bool fromOk = anyFrom ? b.m_From == CustomBlend::kAnyCamera : (from && b.m_From == fromName);
      bool toOk = anyTo ? b.m_To == CustomBlend::kAnyCamera : b.m_To == toName;
      if (fromOk && toOk) return &b;
    }
    return nullptr;
  };
  // The most particular match wins.
  for (auto [anyFrom, anyTo] :
       {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
    // A wildcard source with a named target is tried before a named source with a wildcard target.
    // Among equals, the first in the list wins.
    if (const CustomBlend* b = find(anyFrom, anyTo)) return b->m_Blend;
  }
  return m_DefaultBlend;
}

void CameraBrain::Activate(VirtualCamera* previous, VirtualCamera& next) {
  CameraBlendDefinition definition = BlendFor(previous, next);
  float duration = definition.BlendTime();
  if (!hasOutput_ || duration <= 0) {
    blending_ = false;
    return;
  }
  // Turning back 0.5 seconds into a 2 second blend makes the return take 0.5 seconds.
  bool reversing = blending_ && blend_.CamA.get() == &next;
  // Going back to the camera a blend came from takes as long as the way there took so far.
  if (reversing) duration = std::min(duration, blend_.TimeInBlend);
  CameraBlend blend;
  blend.CamA = previous;
  blend.CamB = &next;
  blend.Duration = duration;
  blend.definition = definition;
  blend.stateA = output_;
  // Interrupting a blend freezes the pose it had reached; a camera that is gone leaves its last.
  blend.fromFrozenPose = blending_ || !previous;
  blend_ = blend;
  // Set last, because fromFrozenPose above needs the old value. Turning back before any time has
  // passed leaves a duration of 0, and so no blend.
  blending_ = duration > 0;
}

void CameraBrain::ManualUpdate(float deltaTime) {
  VirtualCameraSystem* system = VirtualCameraSystem::Current();
  VirtualCamera* best = system ? system->Best() : nullptr;
  VirtualCamera* previous = active_.get();
  if (best != previous) {
    active_ = best;
    if (best) {
      Activate(previous, *best);
      // Raised after active_ and the blend are set, so listeners already see the new camera.
      m_CameraActivatedEvent.Invoke(best);
    } else {
      blending_ = false;
    }
  }
  // The event may have changed which camera is live; this frame shows the choice made above.
  VirtualCamera* shown = active_.get();
  if (!shown) return;
  bool finished = false;
  if (blending_) {
    // Time moves before the weight is read, so the first step of a blend already shows progress.
    blend_.TimeInBlend += deltaTime;
    VirtualCamera* from = blend_.fromFrozenPose ? nullptr : blend_.CamA.get();
    // A camera still present keeps updating its end of the blend; otherwise stateA holds the last
    // pose it was given.
    if (from) blend_.stateA = from->State();
    output_ = CameraState::Lerp(blend_.stateA, shown->State(), blend_.BlendWeight());
    if (blend_.IsComplete()) {
      blending_ = false;
      finished = true;
    }
  } else {
    output_ = shown->State();
  }
  hasOutput_ = true;
  Apply(output_);
  // Raised after Apply, so listeners find the final pose in place and IsBlending already false.
  if (finished) m_BlendFinishedEvent.Invoke(shown);
}

void CameraBrain::Apply(const CameraState& state) {
  transform().SetPosition(state.position);
  transform().SetRotation(state.rotation);
  Camera* camera = GetComponent<Camera>();
  // The pose applies even without a Camera component; only the lens needs one.
  if (!camera) return;
  camera->orthographicSize = state.lens.orthographicSize;
  camera->fieldOfView = state.lens.fieldOfView;
  camera->nearClipPlane = state.lens.nearClipPlane;
  camera->farClipPlane = state.lens.farClipPlane;
}

}  // namespace velbrook::engine
