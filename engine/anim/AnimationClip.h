#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/Curve.h"
#include "engine/core/files/Asset.h"
#include "engine/core/object/Value.h"
#include "engine/core/reflection/Enum.h"

namespace velbrook::engine {

class GameObject;

// How the legacy player goes on at the end of a clip. Default takes the clip's own mode (or
// the player's), and means Once when nothing says otherwise.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };
VELBROOK_ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever)

// A method called by name at a time of the clip, with an optional argument. A text argument
// "asset:PATH" goes to a method taking that kind of asset, loaded when the event fires.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  Value argument;
};

// One animated property: a child path ("" for the animated object itself, "Arm/Hand" below it)
// and a property name (see PropertyPath), with its curve over the clip's time.
struct CurveBinding {
  std::string path;
  std::string property;
  PropertyPath parsed;
  AnimationCurve curve;
};

// Curves and events over time, played by animators, the legacy player and the sequencer.
// Files are content/PATH.clip.json, named "asset:PATH" ("asset:animation/mouse_jump"):
//   { "length": 1.0, "loop": false, "wrapMode": "Once",
//     "curves": [ { "path": "Hole", "property": "localScale.x", "curve": [[0, 1], [1, 0]] } ],
//     "events": [ { "time": 1.0, "function": "OnFadeOutDone" },
//                 { "time": 0.5, "function": "Say", "arg": "hello" } ] }
// A clip's name is its file name without the extension ("mouse_jump").
class AnimationClip : public Asset {
 public:
  // The given length, else the last key or event.
  float length() const;
  void SetLength(float seconds) { length_ = seconds; }
  // Animator states loop a clip marked so.
  bool loop = false;
  WrapMode wrapMode = WrapMode::Default;
  float frameRate = 60;

  const std::vector<CurveBinding>& curves() const { return curves_; }
  const std::vector<AnimationEvent>& events() const { return events_; }
  // Replaces the curve of that path and property (an empty curve removes it). False with an
  // error logged when the property name is not animatable.
  bool SetCurve(const std::string& path, const std::string& property, AnimationCurve curve);
  // Sets the curve of a file entry { "path", "property", "curve" }; errors name the field.
  void ReadCurve(const Json& entry, LoadContext& ctx);
  void ClearCurves();
  void AddEvent(AnimationEvent event);
  void ClearEvents();
  // Changes whenever the curves change, so players bind again.
  uint64_t version() const { return version_; }

  // Reads the file format above; errors go to the context.
  static std::shared_ptr<AnimationClip> FromJson(const Json& data, LoadContext& ctx);
  // How this kind is loaded (and checked by --validate); its folder's module calls this.
  static void RegisterLoading();

 private:
  float length_ = -1;
  void IndexCurves();

  std::vector<CurveBinding> curves_;
  // Where each path and property's curve is, so a clip of many curves reads in linear time.
  std::unordered_map<std::string, size_t> curveIndex_;
  std::vector<AnimationEvent> events_;
  uint64_t version_ = 1;
};

// Calls the event's method on every component of `receiver` that describes a method of that
// name; false when none does.
bool SendAnimationEvent(GameObject& receiver, const AnimationEvent& event);

}  // namespace velbrook::engine
