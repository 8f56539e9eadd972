#pragma once

#include <string>
#include <vector>

#include "engine/camera/CameraState.h"
#include "engine/core/Curve.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"

namespace velbrook::engine {

class VirtualCamera;
template <class T>
class TypeDescriber;

// The shape of a blend over its time. Cut switches at once; Custom follows m_CustomCurve over
// 0..1.
enum class CameraBlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom };
VELBROOK_ENUM(CameraBlendStyle, Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom)

struct CameraBlendDefinition {
  CameraBlendStyle m_Style = CameraBlendStyle::EaseInOut;
  // Seconds.
  float m_Time = 2;
  AnimationCurve m_CustomCurve;

  // 0 for cuts.
  float BlendTime() const;
  // The weight of the new camera at a fraction of the blend's time.
  float Evaluate(float fraction) const;

  static void Describe(TypeDescriber<CameraBlendDefinition>& d);
};

// A blend for changes between two cameras by their object names; "**ANY CAMERA**" matches any.
struct CustomBlend {
  static constexpr const char* kAnyCamera = "**ANY CAMERA**";
  std::string m_From;
  std::string m_To;
  CameraBlendDefinition m_Blend;

  static void Describe(TypeDescriber<CustomBlend>& d);
};

// A change of live camera in progress, from CamA (or the pose the camera had, when the change
// interrupted another blend) to CamB.
struct CameraBlend {
  Ref<VirtualCamera> CamA;
  Ref<VirtualCamera> CamB;
  float TimeInBlend = 0;
  float Duration = 0;
  CameraBlendDefinition definition;
  // The pose blended from: CamA's latest, or the frozen pose of an interrupted blend.
  CameraState stateA;
  bool fromFrozenPose = false;

  float BlendWeight() const;
  bool IsComplete() const { return TimeInBlend >= Duration; }
};

// Drives the camera on its object (the main camera) from the virtual cameras: shows the live
// one of highest priority and blends over m_DefaultBlend (or a matching custom blend) when that
// changes. The first camera ever shown is cut to; with no live camera the camera stays where it
// is. Runs in the render phase before drawing, so a priority changed during a frame shows in
// that frame's picture, and what the brain reports (IsBlending, ActiveBlend) is as of the last
// render phase.
class CameraBrain : public Behaviour {
 public:
  CameraBlendDefinition m_DefaultBlend;
  std::vector<CustomBlend> m_CustomBlends;
  // Blends on real time, so time scale 0 does not hold them.
  bool m_IgnoreTimeScale = false;
  // Raised with the camera that became live; and with the camera a blend arrived at.
  Event<VirtualCamera*> m_CameraActivatedEvent;
  Event<VirtualCamera*> m_BlendFinishedEvent;

  VirtualCamera* ActiveVirtualCamera() const;
  bool IsBlending() const { return blending_; }
  // Null when not blending.
  const CameraBlend* ActiveBlend() const { return blending_ ? &blend_ : nullptr; }
  // The active camera, or the one a blend comes from.
  bool IsLive(const VirtualCamera& camera) const;
  const CameraState& CurrentCameraState() const { return output_; }

  // One step of the brain; the render phase calls this for every enabled brain.
  void ManualUpdate(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeDescriber<CameraBrain>& d);

 private:
  CameraBlendDefinition BlendFor(const VirtualCamera* from, const VirtualCamera& to) const;
  void Activate(VirtualCamera* previous, VirtualCamera& next);
  void Apply(const CameraState& state);

  Ref<VirtualCamera> active_;
  bool blending_ = false;
  CameraBlend blend_;
  CameraState output_;
  bool hasOutput_ = false;
};

}  // namespace velbrook::engine
