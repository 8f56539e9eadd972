#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/object/Behaviour.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

// The simple clip player: plays clips by name, with cross-fades between them. A clip's events
// run once each time the play head passes them (both ways under PingPong). What a clip does at
// its end follows its wrap mode, else the player's, else Once: Once stops (the last frame stays
// applied), Loop repeats, PingPong goes back and forth, ClampForever holds the last frame and
// keeps playing. Clips are found by name (their file name); `clip` is the default one.
class LegacyAnimation : public Behaviour {
 public:
  std::shared_ptr<AnimationClip> clip;
  std::vector<std::shared_ptr<AnimationClip>> clips;
  bool playAutomatically = true;
  WrapMode wrapMode = WrapMode::Default;

  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // Stops every other clip; a clip already playing goes on from where it is. False (with a
  // warning) when there is no clip of that name.
  bool Play();
  bool Play(std::string_view name);
  // Fades the clip in and every other playing clip out over `fadeLength` seconds.
  void CrossFade(std::string_view name, float fadeLength = 0.3f);
  void Stop();
  void Stop(std::string_view name);

  AnimationClip* GetClip(std::string_view name) const;
  int GetClipCount() const;
  // Play position in seconds and speed of a clip; 0 for unknown names.
  float GetTime(std::string_view name) const;
  void SetTime(std::string_view name, float seconds);
  void SetSpeed(std::string_view name, float speed);

  // Advances, writes the pose and sends events. The animation phase calls this.
  void Update(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeDescriber<LegacyAnimation>& d);

 private:
  struct ClipState {
    std::shared_ptr<AnimationClip> clip;
    float time = 0;
    float eventTime = -1;
    float speed = 1;
    float weight = 0;
    float targetWeight = 0;
    float fadeSpeed = 0;
    bool enabled = false;
  };

  void EnsureStates();
  ClipState* Find(std::string_view name);
  const ClipState* Find(std::string_view name) const;
  WrapMode WrapOf(const ClipState& s) const;
  float SampleTime(const ClipState& s) const;
  void Start(ClipState& s);
  void EvaluatePose();
  bool SendEvents(ClipState& s, float from, float to);

  std::vector<ClipState> states_;
  size_t builtFrom_ = 0;
  AnimationBindings bindings_;
  std::vector<float> weightSum_, valueSum_;
  std::vector<int> touched_;
  uint32_t changes_ = 0;
};

}  // namespace velbrook::engine
