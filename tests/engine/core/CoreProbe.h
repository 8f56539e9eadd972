/*
 * Declares the component, the data asset and the small types that tests load and call through
 * reflection. Probe keeps a record of what happens to it: OnCreate counts, and its described
 * methods append a line to a list, so a test can compare a whole sequence of calls. The initial
 * values matter as well, since tests read them to prove that a bad field was left alone.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/files/Asset.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/reflection/Registrar.h"

namespace velbrook::test {

using namespace velbrook::engine;

enum class Mood { Calm, Happy, Grumpy };
// The macro repeats the enumerators, so a new mood has to be added in both places.
VELBROOK_ENUM(Mood, Calm, Happy, Grumpy)

struct Nested {
  int a = 0;
  std::string b;
  static void Describe(TypeDescriber<Nested>& d);
};

// A component with one field of each kind the scene files use.
class Probe : public Behaviour {
 public:
  int count = 0;
  float speed = 1;
  bool flag = false;
  std::string label;
  Mood mood = Mood::Calm;
  Vector2 offset{0, 0};
  Color tint;
  std::vector<int> numbers;
  Nested nested;
  std::vector<Nested> records;
  Ref<Probe> other;
  Ref<GameObject> target;
  Ref<Transform> where;
  Event<> onPoke;
  Event<int> onCount;

  int created = 0;
  std::vector<std::string> calls;
  void OnCreate() override { ++created; }
  void Poke() { calls.push_back("Poke"); }
  void SetCount(int n) { calls.push_back("SetCount " + std::to_string(n)); }
  // std::to_string writes six decimals, so 2.5 is recorded as "SetSpeed 2.500000".
  void SetSpeed(float s) { calls.push_back("SetSpeed " + std::to_string(s)); }
  // The mood is recorded as its number: Grumpy gives "SetMood 2".
  void SetMood(Mood m) { calls.push_back("SetMood " + std::to_string(int(m))); }
  void Say(std::string s) { calls.push_back("Say " + s); }
  // A null object is recorded as "Meet none".
  void Meet(GameObject* g) { calls.push_back("Meet " + (g ? g->name() : std::string("none"))); }

  static void Describe(TypeDescriber<Probe>& d);
};

// A data asset with a field of each number kind.
class ProbeAsset : public DataAsset {
 public:
  int count = 0;
  // Starts at 1 rather than 0, which tells an untouched field from a zeroed one.
  float speed = 1;
  Mood mood = Mood::Calm;
  Vector2 offset{0, 0};

  static void Describe(TypeDescriber<ProbeAsset>& d);
};

// The probes, findable by name in scene and asset files.
void RegisterCoreProbes(engine::Registrar& r);

}  // namespace velbrook::test
