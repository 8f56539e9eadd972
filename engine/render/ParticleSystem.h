#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/reflection/Enum.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

enum class ParticleSimulationSpace { Local, World };
VELBROOK_ENUM(ParticleSimulationSpace, Local, World)

// What a system does with its object once it has stopped and its last particle has died, so a
// copy made for one burst does not stay behind.
enum class ParticleStopAction { None, Disable, Destroy };
VELBROOK_ENUM(ParticleStopAction, None, Disable, Destroy)

// How many particles a playing system makes by itself.
struct ParticleEmission {
  bool enabled = true;
  // Particles per second.
  float rateOverTime = 10;
  static void Describe(TypeDescriber<ParticleEmission>& d);
};

// A simple particle effect: particles leave the object upwards (its +y) within a cone, fall
// with gravity scaled by `gravityModifier`, fade from the start to the end colour and size and
// die after their lifetime. Stepped on the game clock before late update; drawn as sprites (a
// soft dot without one). Its random numbers are its own, so effects do not disturb the game's.
class ParticleSystem : public Renderer {
 public:
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 2;
  float startSpeed = 2;
  float startSize = 0.3f;
  float endSizeScale = 1;
  Color startColor;
  Color endColor{1, 1, 1, 0};
  float gravityModifier = 0;
  // Half the cone's opening, degrees.
  float shapeAngle = 25;
  float shapeRadius = 0;
  int maxParticles = 500;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  ParticleStopAction stopAction = ParticleStopAction::None;
  ParticleEmission emission;
  std::shared_ptr<Sprite> sprite;
  uint32_t randomSeed = 0;

  void Play();
  // Stops making particles; the living ones play out unless cleared.
  void Stop(bool clear = false);
  void Emit(int count);
  void Clear();
  bool isPlaying() const { return playing_; }
  bool isEmitting() const;
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }

  void Step(float dt);
  void OnEnable() override;
  void OnDisable() override;
  void Emit(MeshBuilder& out) override;

  static void StepAll();
  static void Describe(TypeDescriber<ParticleSystem>& d);

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age;
    float lifetime;
  };
  float NextFloat();
  void Spawn();
  void Finish();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool stopped_ = false;
  bool awoken_ = false;
  float time_ = 0;
  float pending_ = 0;
  uint32_t rng_ = 0;
};

}  // namespace velbrook::engine
