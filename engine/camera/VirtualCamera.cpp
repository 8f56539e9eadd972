/*
 * Works out the pose and lens a virtual camera wants, and keeps the camera listed with
 * VirtualCameraSystem between OnEnable and OnDisable. State() builds a new CameraState on each
 * call from the transform, the cart, Follow and LookAt, in that order, with later sources
 * overwriting earlier ones. Extensions receive that same state by reference after the body and aim
 * steps and once more at the end, so each sees what the ones before it changed.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/DollyCart.h"
#include "engine/camera/VirtualCameraExtension.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void VirtualCameraExtension::Describe(TypeDescriber<VirtualCameraExtension>& d) {
  d.Base<Behaviour>();
}

void VirtualCamera::Describe(TypeDescriber<VirtualCamera>& d) {
  d.Base<Behaviour>()
      .Field("Priority", &VirtualCamera::Priority)
      .Field("m_Lens", &VirtualCamera::m_Lens)
      .Field("Follow", &VirtualCamera::Follow)
      .Field("followOffset", &VirtualCamera::followOffset)
      .Field("LookAt", &VirtualCamera::LookAt)
      .Field("dollyCart", &VirtualCamera::dollyCart)
      .Method("Prioritize", &VirtualCamera::Prioritize);
}

void VirtualCamera::OnEnable() {
  VirtualCameraSystem& system = *VirtualCameraSystem::Current();
  activation_ = system.NextActivation();
  system.Add(*this);
}

void VirtualCamera::OnDisable() {
  VirtualCameraSystem::Current()->Remove(*this);
}

void VirtualCamera::Prioritize() {
  if (VirtualCameraSystem* system = VirtualCameraSystem::Current())
    activation_ = system->NextActivation();
}

DollyCart* VirtualCamera::GetDollyCart() const {
  if (DollyCart* cart = dollyCart.get()) return cart;
  return gameObject().GetComponentInParent<DollyCart>(true);
}

CameraState VirtualCamera::State() {
  CameraState s;
  s.lens = m_Lens;
  s.position = transform().position();
  s.rotation = transform().rotation();
  DollyCart* cart = dollyCart.get();
  // A camera below its cart already moves with it, so its own transform, local offset included, is
  // kept; only a camera elsewhere takes over the cart's pose.
  if (cart && !transform().IsChildOf(cart->transform())) {
    s.position = cart->transform().position();
    s.rotation = cart->transform().rotation();
  }
  // Follow replaces the position alone: with both a cart and Follow set, the rotation is still the
  // cart's.
  if (Transform* follow = Follow.get()) s.position = follow->position() + followOffset;
  RunExtensions(CameraStage::Body, s);
  // Aims from the position as the Body extensions left it; aiming earlier would miss the target
  // once they move the camera.
  if (Transform* target = LookAt.get()) s.rotation = LookRotation(target->position() - s.position);
  RunExtensions(CameraStage::Aim, s);
  RunExtensions(CameraStage::Finalize, s);
  return s;
}

void VirtualCamera::RunExtensions(CameraStage stage, CameraState& state) {
  // By index: components are only appended while this runs.
  for (size_t i = 0; i < gameObject().components().size(); ++i) {
    auto* extension = dynamic_cast<VirtualCameraExtension*>(gameObject().components()[i].get());
    if (extension && extension->IsAlive() && extension->isActiveAndEnabled())
      extension->PostPipelineStage(*this, stage, state);
  }
}

}  // namespace velbrook::engine
