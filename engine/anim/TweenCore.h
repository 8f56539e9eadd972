#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/object/Object.h"

namespace velbrook::engine {

class AnimationCurve;

// What a tween writes. Transform kinds keep a Transform*, colour kinds an IColorTarget*,
// Alpha an IAlphaTarget*, Volume an IVolumeTarget*; Custom goes through its accessors.
enum class TweenProperty : uint8_t {
  None,
  Position,
  LocalPosition,
  Scale,
  EulerAngles,
  LocalEulerAngles,
  Rotation,
  LocalRotation,
  Color,
  ColorAlpha,
  Alpha,
  Volume,
  Custom,
  Sequence,
};

// How the value follows the eased fraction: a line from start to end, a path of offsets from
// the start (punches and shakes, eased per leg), or jumps.
enum class TweenShape : uint8_t { Line, Waypoints, Jump };

struct SequenceItem {
  static constexpr uint32_t kCallback = UINT32_MAX;
  float at = 0;
  uint32_t child = kCallback;
  std::function<void()> callback;
};

// The state of one tween or sequence. Internal to the tween system; game code uses handles.
struct TweenCore {
  uint32_t generation = 1;
  bool used = false;

  // Lifecycle.
  bool killed = false;
  bool nested = false;
  bool captured = false;
  bool started = false;
  bool complete = false;
  bool playing = true;
  bool autoKill = true;

  // Timing. `position` is the time since the start, loops included, delay excluded; below 0
  // means before the start (only nested tweens are sent there).
  float duration = 0;
  float delay = 0;
  float delayElapsed = 0;
  float position = 0;
  int loops = 1;
  int completedLoops = 0;
  LoopType loopType = LoopType::Restart;
  float timeScale = 1;
  bool unscaled = false;
  bool speedBased = false;
  bool relative = false;

  Ease ease = Ease::OutQuad;
  EaseParams easeParams;

  // The value. Fields read on every step come first, so a step touches few cache lines.
  TweenProperty property = TweenProperty::None;
  TweenShape shape = TweenShape::Line;
  // Bit per axis written (x 1, y 2, z 4).
  uint8_t axes = 7;
  RotateMode rotateMode = RotateMode::Fast;
  ObjectId targetId{};
  void* target = nullptr;
  ObjectId linkId{};
  Vector4 start{0};
  Vector4 end{0};
  Vector4 change{0};
  std::function<void()> onUpdate;

  std::shared_ptr<const AnimationCurve> easeCurve;
  // Offsets from the start and the fraction of the duration at which each leg ends.
  std::vector<Vector4> waypoints;
  std::vector<float> waypointEnds;
  float jumpPower = 0;
  int numJumps = 1;
  std::function<Vector4()> get;
  std::function<void(const Vector4&)> set;

  std::function<void()> onStart, onStepComplete, onComplete, onKill;

  // Sequences: items in timeline order of insertion; the play head of the current cycle.
  std::vector<SequenceItem> items;
  float lastInsert = 0;
  int cycle = 0;
  float cycleTime = -1;
  // Targets and links of nested tweens, for kill-by-target and for dying with them.
  std::vector<ObjectId> nestedTargets;
  std::vector<ObjectId> nestedLinks;

  bool isSequence() const { return property == TweenProperty::Sequence; }
  bool infinite() const { return loops < 0; }
  float fullDuration() const;
};

}  // namespace velbrook::engine
