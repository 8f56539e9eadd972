#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/files/Asset.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/reflection/JsonFwd.h"

namespace velbrook::engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
VELBROOK_ENUM(AnimatorControllerParameterType, Float, Int, Bool, Trigger)

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
VELBROOK_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

enum class AnimatorLayerBlendingMode { Override, Additive };
VELBROOK_ENUM(AnimatorLayerBlendingMode, Override, Additive)

struct AnimatorControllerParameter {
  std::string name;
  int nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  // The start value: a float for Float, else rounded (Int) or non-zero (Bool, Trigger).
  float defaultValue = 0;
};

struct AnimatorCondition {
  int parameter = -1;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

// From a state (or from any state) to a state or into a state machine.
struct AnimatorStateTransition {
  int destinationState = -1;
  int destinationMachine = -1;
  std::vector<AnimatorCondition> conditions;
  // Seconds when fixed, else a fraction of the source state's length.
  float duration = 0.25f;
  bool hasFixedDuration = true;
  // Where the destination starts, as a fraction of its length.
  float offset = 0;
  bool hasExitTime = false;
  // A normalised time of the source state; below 1 on a looping state it applies every loop.
  float exitTime = 0.75f;
  // Any-state transitions only: may restart the state that already plays.
  bool canTransitionToSelf = true;
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  int fullPathHash = 0;
  std::string tag;
  int tagHash = 0;
  // No clip: an empty state of `length` seconds that animates nothing.
  std::shared_ptr<AnimationClip> clip;
  float length = 1;
  float speed = 1;
  // Loops when set, or when the clip is marked to loop and the state says nothing.
  int loopMode = -1;
  int machine = -1;
  std::vector<AnimatorStateTransition> transitions;
  // Data of behaviours every animator makes its own copy of.
  std::vector<Json> behaviours;

  float Length() const;
  bool Loops() const;
};

// A named group of states entered through its entry transitions.
struct AnimatorStateMachine {
  std::string name;
  int nameHash = 0;
  int fullPathHash = 0;
  int defaultState = -1;
  // Taken in order by conditions only; none met: the default state.
  std::vector<AnimatorStateTransition> entryTransitions;
  std::vector<Json> behaviours;
};

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1;
  AnimatorLayerBlendingMode blendingMode = AnimatorLayerBlendingMode::Override;
  int defaultState = -1;
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateMachine> machines;
  std::vector<AnimatorStateTransition> anyStateTransitions;

  // By short name or "Layer.State"; -1 when absent.
  int FindState(int hash) const;
  int FindMachine(int hash) const;
};

// Layers of states with clips, parameters and transitions, played by an Animator. Files are
// content/PATH.controller.json, named "asset:PATH":
//   { "parameters": [ { "name": "IdleIndex", "type": "Int" }, { "name": "blink",
//                       "type": "Trigger" } ],
//     "layers": [ { "name": "Base", "weight": 1, "blending": "Override",
//       "defaultState": "Idle",
//       "states": [ { "name": "Idle", "clip": "animation/mouse_idle", "speed": 1, "loop": true,
//                     "tag": "", "transitions": [ { "to": "Blink", "conditions": [
//                       { "parameter": "blink", "mode": "If" } ], "duration": 0.1,
//                       "fixedDuration": true, "exitTime": 0.9, "offset": 0 } ],
//                     "behaviours": [ { "type": "KIND", ... } ] },
//                   { "name": "Blank", "length": 0.5 } ],
//       "machines": [ { "name": "Idle Handler", "defaultState": "Idle_1", "states": [...],
//                       "entryTransitions": [...], "behaviours": [...] } ],
//       "anyStateTransitions": [ ... ] } ] }
// A transition's "to" names a state or a machine of its layer; "exitTime" present means the
// transition waits for it. States of a machine are listed inside it and belong to the layer.
class AnimatorController : public Asset {
 public:
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;

  int FindParameter(int hash) const;

  // Reads the file format above; errors go to the context.
  static std::shared_ptr<AnimatorController> FromJson(const Json& data, LoadContext& ctx);
  // How this kind is loaded (and checked by --validate); its folder's module calls this.
  static void RegisterLoading();
};

// The hash animators compare state, tag and parameter names by.
int AnimatorHash(std::string_view name);

}  // namespace velbrook::engine
