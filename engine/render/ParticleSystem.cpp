/*
 * Simulates particles and draws each as a textured square. Enabling a system puts it in a list
 * held in the engine's run state, and StepAll advances the systems in that list by the frame's
 * delta time. A step spawns what the emission rate has earned, moves and ages the particles,
 * removes the expired ones and finishes the system once it has stopped and is empty. Drawing only
 * reads the particles, so size and colour are worked out from age each time.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/loop/Clock.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

namespace {

// The engine's enabled particle systems.
struct EnabledParticleSystems {
  // Raw pointers that own nothing: OnEnable adds a system and OnDisable must take it out again.
  std::vector<ParticleSystem*> list;
  // What a step walks; kept so that a steady frame allocates nothing.
  std::vector<ParticleSystem*> stepping;
};

std::vector<ParticleSystem*>& Registry() {
  return Engine::Current().RunState<EnabledParticleSystems>().list;
}

// The texture for systems without a sprite, made on first use and then shared. Alpha is 1.5 * (1 -
// r), clamped: opaque out to a third of the radius, 0.75 at half of it and zero at the rim.
std::shared_ptr<Bitmap> SoftDot() {
  static const std::shared_ptr<Bitmap> dot = [] {
    constexpr int kSize = 32;
    auto b = std::make_shared<Bitmap>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
        float a = std::clamp(1.5f * (1 - std::sqrt(dx * dx + dy * dy)), 0.0f, 1.0f);
        b->SetPixel(x, y, {255, 255, 255, static_cast<unsigned char>(a * 255)});
      }
    }
    return b;
  }();
  return dot;
}

}  // namespace

void ParticleEmission::Describe(TypeDescriber<ParticleEmission>& d) {
  d.Field("enabled", &ParticleEmission::enabled)
      .Field("rateOverTime", &ParticleEmission::rateOverTime);
}

// Emit is overloaded, so the cast selects the one that takes a count.
void ParticleSystem::Describe(TypeDescriber<ParticleSystem>& d) {
  d.Base<Renderer>()
      .Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("endSizeScale", &ParticleSystem::endSizeScale)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("shapeAngle", &ParticleSystem::shapeAngle)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("simulationSpace", &ParticleSystem::simulationSpace)
      .Field("stopAction", &ParticleSystem::stopAction)
      .Field("emission", &ParticleSystem::emission)
      .Field("sprite", &ParticleSystem::sprite)
      .Field("randomSeed", &ParticleSystem::randomSeed)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Clear", &ParticleSystem::Clear)
      .Method("Emit", static_cast<void (ParticleSystem::*)(int)>(&ParticleSystem::Emit));
}

void ParticleSystem::StepAll() {
  float dt = Time::deltaTime();
  // Copied: nothing in a step adds systems, but a destroyed one must not be stepped.
  auto& state = Engine::Current().RunState<EnabledParticleSystems>();
  state.stepping.assign(state.list.begin(), state.list.end());
  for (ParticleSystem* s : state.stepping) s->Step(dt);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  Registry().push_back(this);
  // The generator in NextFloat would stay at zero for ever, so the seed must not be zero: a
  // `randomSeed` of 0 means one derived from the creation serial, with its lowest bit set. A
  // system enabled again carries on its sequence.
  if (rng_ == 0)
    rng_ =
        randomSeed != 0 ? randomSeed : static_cast<uint32_t>(creationSerial() * 2654435761u) | 1u;
  // Only the first enable starts it; later ones leave the play state as it was.
  if (playOnAwake && !awoken_) Play();
  awoken_ = true;
}

void ParticleSystem::OnDisable() {
  std::erase(Registry(), this);
  Renderer::OnDisable();
}

// Does nothing while already playing, but restarts the clock after a Stop. Particles still alive
// are kept.
void ParticleSystem::Play() {
  if (playing_ && !stopped_) return;
  playing_ = true;
  stopped_ = false;
  time_ = 0;
  pending_ = 0;
}

// Ends emission only; living particles move on until they expire, and Step then calls Finish. With
// none left, playing ends right here without Finish.
void ParticleSystem::Stop(bool clear) {
  stopped_ = true;
  if (clear) Clear();
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

bool ParticleSystem::isEmitting() const {
  return playing_ && !stopped_ && emission.enabled && (looping || time_ < duration);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

// Xorshift generator. The top 24 bits divided by 2^24 give a value from 0 up to but not including
// 1, which a float holds exactly.
float ParticleSystem::NextFloat() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return (rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Spawn() {
  // Checked before any random number is drawn, so a refused spawn does not advance the sequence.
  if (int(particles_.size()) >= maxParticles) return;
  float angle = (NextFloat() * 2 - 1) * shapeAngle * math::kDeg2Rad;
  float offset = (NextFloat() * 2 - 1) * shapeRadius;
  // Angles are measured from the local +y axis: 0 goes straight up, and a `shapeAngle` of 25
  // spreads particles up to 25 degrees to either side.
  Vector3 direction{-std::sin(angle), std::cos(angle), 0};
  Particle p{{offset, 0, 0}, direction * startSpeed, 0, startLifetime};
  // Converted once at birth, so later movement of the object does not carry world-space particles
  // along.
  if (simulationSpace == ParticleSimulationSpace::World) {
    p.position = transform().TransformPoint(p.position);
    p.velocity = transform().TransformDirection(p.velocity);
  }
  particles_.push_back(p);
}

void ParticleSystem::Step(float dt) {
  if (!playing_) return;
  float before = time_;
  time_ += dt;
  if (!stopped_ && emission.enabled) {
    // A one-shot system earns particles only for the part of the step within its duration: with
    // duration 1, a step from 0.9 to 1.1 counts as 0.1.
    float active = looping ? dt : std::max(0.0f, std::min(time_, duration) - before);
    pending_ += emission.rateOverTime * active;
    // The fraction is carried over, so low rates do not round down to nothing: at 1.6 particles a
    // step, the first spawns 1 and keeps 0.6, the next has 2.2 and spawns 2.
    int whole = int(pending_);
    pending_ -= float(whole);
    Emit(whole);
  }
  Vector2 g2 = Engine::Current().project().gravity() * gravityModifier;
  Vector3 g{g2.x, g2.y, 0};
  // Local particles are stored in the object's axes, so gravity is turned into them to keep its
  // world direction when the object is rotated.
  if (simulationSpace == ParticleSimulationSpace::Local)
    g = transform().InverseTransformDirection(g);
  // Particles spawned above are moved and aged by the full step too.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!looping && time_ >= duration) stopped_ = true;
  // Last in the step, since Finish may destroy the object this system belongs to.
  if (stopped_ && particles_.empty()) Finish();
}

void ParticleSystem::Finish() {
  // Cleared first, so that a later Step returns at once and the stop action runs once per play.
  playing_ = false;
  if (stopAction == ParticleStopAction::Disable) gameObject().SetActive(false);
  if (stopAction == ParticleStopAction::Destroy) engine::Destroy(&gameObject());
}

void ParticleSystem::Emit(MeshBuilder& out) {
  if (particles_.empty()) return;
  std::shared_ptr<const Bitmap> texture = sprite ? sprite->texture : SoftDot();
  // As used below, x and y are the left and right edges, z and w the top and bottom ones.
  Vector4 uv = sprite ? sprite->uvEdges() : Vector4(0, 1, 0, 1);
  out.Begin(texture);
  bool local = simulationSpace == ParticleSimulationSpace::Local;
  for (const Particle& p : particles_) {
    // A lifetime of zero counts as fully aged, which avoids dividing by zero.
    float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    Color32 c = MeshBuilder::ToColor32(Color::Lerp(startColor, endColor, t));
    // With `startSize` 2 and `endSizeScale` 0.5, a particle halfway through its life has scale
    // 0.75 and half-size 0.75. Only the centre goes through the transform, so the object's scale
    // and rotation do not change the square itself.
    float half = 0.5f * startSize * math::Lerp(1, endSizeScale, t);
    Vector3 centre = local ? transform().TransformPoint(p.position) : p.position;
    uint32_t a = out.AddVertex(centre + Vector3(-half, -half, 0), {uv.x, uv.w}, c);
    uint32_t b = out.AddVertex(centre + Vector3(half, -half, 0), {uv.y, uv.w}, c);
    uint32_t d = out.AddVertex(centre + Vector3(half, half, 0), {uv.y, uv.z}, c);
    uint32_t e = out.AddVertex(centre + Vector3(-half, half, 0), {uv.x, uv.z}, c);
    out.AddQuad(a, b, d, e);
  }
}

}  // namespace velbrook::engine
