/*
 * Switches a magnet's force, sound and particles together from touch or gamepad input. Both inputs
 * end in OnTouchDown and SwitchOff, so they behave alike. Touch is received only while the
 * component is enabled, whereas the gamepad listeners last from OnStart to OnDestroy.
 */
#include "game/objects/Magnet.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Effector2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SFXSoundList.h"
#include "game/crane/CraneController.h"
#include "game/crane/SceneCrane.h"
#include "game/input/InputManager.h"
#include "game/input/SwitchControls.h"
#include "game/objects/BreakableVisuals.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void Magnet::Describe(TypeDescriber<Magnet>& d) {
  d.Base<Behaviour>()
      .Field("magnetEffector", &Magnet::magnetEffector)
      .Field("magnetismEffect", &Magnet::magnetismEffect)
      .Field("effectSource", &Magnet::effectSource)
      .Field("turnOn_SFX", &Magnet::turnOn_SFX)
      .Field("turnOff_SFX", &Magnet::turnOff_SFX)
      .Field("OnMagnetOn", &Magnet::OnMagnetOn)
      .Field("OnMagnetOff", &Magnet::OnMagnetOff);
}

void Magnet::OnStart() {
  BindGamepad();
}

void Magnet::SetEffector(bool on) {
  // Switches the effector's whole object, not just the component.
  if (magnetEffector) magnetEffector->gameObject().SetActive(on);
}

// Resets to off without SwitchOff, which would play the turn-off sound and raise OnMagnetOff.
void Magnet::OnEnable() {
  SetEffector(false);
  if (effectSource) effectSource->Stop();
  if (magnetismEffect) magnetismEffect->Stop();
  InputManager::RegisterTouchReceiver(this);
}

void Magnet::OnDisable() {
  InputManager::UnregisterTouchReceiver(this);
}

void Magnet::OnDestroy() {
  UnbindGamepad();
}

void Magnet::OnTouchDown() {
  // Found at the first press and kept; without a crane the press is ignored.
  if (!_craneController) _craneController = FindSceneCrane(*this);
  if (!_craneController || _craneController->controlState() != ControlState::Normal) return;
  SetEffector(true);
  if (effectSource) effectSource->Play();
  BreakableVisuals::PlaySound(turnOn_SFX);
  if (magnetismEffect) magnetismEffect->Play();
  OnMagnetOn.Invoke();
}

void Magnet::OnTouchUp(Vector3) {
  SwitchOff();
}

// Does not ask whether the magnet was on: releasing after a refused press still plays the sound
// and raises OnMagnetOff.
void Magnet::SwitchOff() {
  SetEffector(false);
  if (effectSource) effectSource->Stop();
  BreakableVisuals::PlaySound(turnOff_SFX);
  if (magnetismEffect) magnetismEffect->Stop();
  OnMagnetOff.Invoke();
}

void Magnet::BindGamepad() {
  SwitchControls* pad = SwitchControls::Instance();
  if (!pad) return;
  // Stores each event with its listener's token, as UnbindGamepad needs both to remove it.
  auto bind = [this](Event<>& pressed, Event<>& released) {
    gamepadActions_.push_back({&pressed, pressed.AddListener([this] { OnTouchDown(); })});
    gamepadActions_.push_back({&released, released.AddListener([this] { SwitchOff(); })});
  };
  bind(pad->L_pressed, pad->L_released);
  if (pad->GameType != SwitchGameType::SOLO) return;
  bind(pad->A_pressed, pad->A_released);
  bind(pad->R_pressed, pad->R_released);
}

void Magnet::UnbindGamepad() {
  // Once the controls are gone the stored event pointers lead nowhere, so the list is dropped
  // without touching them.
  if (!SwitchControls::Exists()) {
    gamepadActions_.clear();
    return;
  }
  for (const Binding& binding : gamepadActions_) binding.event->RemoveListener(binding.token);
  gamepadActions_.clear();
}

}  // namespace velbrook::hoistling
