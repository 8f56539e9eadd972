#pragma once

#include <memory>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "game/input/ITouchBase.h"

namespace velbrook::engine {
class AudioSource;
class Effector2D;
class ParticleSystem;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class CraneController;
class SFXSoundList;

// The crane's magnet: on while the finger is down, if the crane was free to move at the press;
// off when the finger lifts, whatever the crane's state. The gamepad's L button (and in the solo
// game A and R) does the same.
class Magnet : public engine::Behaviour, public IOnTouchDown, public IOnTouchUp {
 public:
  engine::Ref<engine::Effector2D> magnetEffector;
  engine::Ref<engine::ParticleSystem> magnetismEffect;
  engine::Ref<engine::AudioSource> effectSource;
  std::shared_ptr<SFXSoundList> turnOn_SFX;
  std::shared_ptr<SFXSoundList> turnOff_SFX;
  engine::Event<> OnMagnetOn;
  engine::Event<> OnMagnetOff;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTouchDown() override;
  void OnTouchUp(engine::Vector3 worldDelta) override;

  static void Describe(engine::TypeDescriber<Magnet>& d);

 private:
  void SwitchOff();
  void SetEffector(bool on);
  void BindGamepad();
  void UnbindGamepad();

  engine::Ref<CraneController> _craneController;
  struct Binding {
    engine::Event<>* event;
    int token;
  };
  std::vector<Binding> gamepadActions_;
};

}  // namespace velbrook::hoistling
