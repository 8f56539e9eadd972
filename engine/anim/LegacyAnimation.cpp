/*
 * Keeps one state per distinct clip, with its own time, weight and fade, and blends the enabled
 * ones into one value per bound property. Play, CrossFade and Stop only edit these states; the
 * next Update turns them into a pose. Update advances times and fades, then writes the pose, and
 * sends events last, so handlers see the new pose. Handlers may call back into the player, so
 * playback changes bump changes_, which tells a running Update to stop walking the states.
 */
#include "engine/anim/LegacyAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void LegacyAnimation::Describe(TypeDescriber<LegacyAnimation>& d) {
  d.Base<Behaviour>()
      .Field("clip", &LegacyAnimation::clip)
      .Field("clips", &LegacyAnimation::clips)
      .Field("playAutomatically", &LegacyAnimation::playAutomatically)
      .Field("wrapMode", &LegacyAnimation::wrapMode)
      .Method(
          "Play", +[](LegacyAnimation& a, std::string name) { a.Play(name); })
      .Method(
          "CrossFade", +[](LegacyAnimation& a, std::string name) { a.CrossFade(name); })
      .Method(
          "Stop", +[](LegacyAnimation& a) { a.Stop(); });
}

// Disabling leaves the states as they are, so a clip that was playing goes on from its old time
// and the default clip is not started over it.
void LegacyAnimation::OnEnable() {
  AnimationSystem::Current()->Add(*this);
  if (playAutomatically && clip && !isPlaying()) Play(clip->name());
}

void LegacyAnimation::OnDisable() {
  AnimationSystem::Current()->Remove(*this);
}

// Builds the states on first use and again when the number of clip slots changes, null entries
// included. A rebuild drops times, weights and speeds, and invalidates pointers into states_.
void LegacyAnimation::EnsureStates() {
  size_t wanted = clips.size() + (clip ? 1 : 0);
  if (!states_.empty() && builtFrom_ == wanted) return;
  builtFrom_ = wanted;
  states_.clear();
  bindings_.Reset(&gameObject());
  auto add = [this](const std::shared_ptr<AnimationClip>& c) {
    if (!c) return;
    // The default clip is often listed in clips too; it gets one state, or its weight would count
    // twice.
    for (const ClipState& s : states_) {
      if (s.clip == c) return;
    }
    states_.push_back({c});
    bindings_.Bind(*c);
  };
  add(clip);
  for (const auto& c : clips) add(c);
}

LegacyAnimation::ClipState* LegacyAnimation::Find(std::string_view name) {
  EnsureStates();
  for (ClipState& s : states_) {
    if (s.clip->name() == name) return &s;
  }
  return nullptr;
}

// Does not build the states, so until something else has, IsPlaying answers false and GetTime 0.
const LegacyAnimation::ClipState* LegacyAnimation::Find(std::string_view name) const {
  for (const ClipState& s : states_) {
    if (s.clip->name() == name) return &s;
  }
  return nullptr;
}

WrapMode LegacyAnimation::WrapOf(const ClipState& s) const {
  if (s.clip->wrapMode != WrapMode::Default) return s.clip->wrapMode;
  return wrapMode != WrapMode::Default ? wrapMode : WrapMode::Once;
}

// The state's time runs on past the clip's end and is folded only here. Under PingPong a clip of 2
// seconds at time 3 samples 2 * 2 - 3 = 1, on its way back.
float LegacyAnimation::SampleTime(const ClipState& s) const {
  float length = s.clip->length();
  if (length <= 0) return 0;
  switch (WrapOf(s)) {
    case WrapMode::Loop:
      return math::Repeat(s.time, length);
    case WrapMode::PingPong: {
      float m = math::Repeat(s.time, 2 * length);
      return m > length ? 2 * length - m : m;
    }
    default:
      return std::clamp(s.time, 0.0f, length);
  }
}

bool LegacyAnimation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const ClipState& s) { return s.enabled; });
}

bool LegacyAnimation::IsPlaying(std::string_view name) const {
  const ClipState* s = Find(name);
  return s && s->enabled;
}

bool LegacyAnimation::Play() {
  return clip && Play(clip->name());
}

void LegacyAnimation::Start(ClipState& s) {
  s.enabled = true;
  s.time = 0;
  // Below zero, so that an event at time 0 still counts as passed.
  s.eventTime = -1;
}

bool LegacyAnimation::Play(std::string_view name) {
  ClipState* target = Find(name);
  if (!target) {
    Log::Warningf("\"{}\": the animation \"{}\" cannot be played, there is no clip of that name",
                  gameObject().Path(), name);
    return false;
  }
  ++changes_;
  for (ClipState& s : states_) {
    if (&s == target) continue;
    s.enabled = false;
    s.weight = 0;
    s.fadeSpeed = 0;
  }
  // A Once clip that has ended is disabled, so playing it again starts from 0.
  if (!target->enabled) Start(*target);
  target->weight = 1;
  target->targetWeight = 1;
  target->fadeSpeed = 0;
  return true;
}

void LegacyAnimation::CrossFade(std::string_view name, float fadeLength) {
  if (fadeLength <= 0) {
    Play(name);
    return;
  }
  ClipState* target = Find(name);
  if (!target) {
    Play(name);
    return;
  }
  ++changes_;
  for (ClipState& s : states_) {
    if (&s == target || !s.enabled) continue;
    s.targetWeight = 0;
    // Scaled by the current weight so that each clip reaches 0 after fadeLength: weight 0.5 over
    // 0.25 seconds fades at 2 per second. The minimum keeps the speed above zero, as Update would
    // otherwise skip the fade and never disable the clip.
    s.fadeSpeed = std::max(s.weight, 1e-6f) / fadeLength;
  }
  if (!target->enabled) {
    Start(*target);
    target->weight = 0;
  }
  target->targetWeight = 1;
  target->fadeSpeed = 1 / fadeLength;
}

void LegacyAnimation::Stop() {
  ++changes_;
  for (ClipState& s : states_) {
    s.enabled = false;
    s.weight = 0;
    s.time = 0;
  }
}

void LegacyAnimation::Stop(std::string_view name) {
  if (ClipState* s = Find(name)) {
    ++changes_;
    s->enabled = false;
    s->weight = 0;
    s->time = 0;
  }
}

// Searches the public fields instead of the states, so it works before any state is built.
AnimationClip* LegacyAnimation::GetClip(std::string_view name) const {
  if (clip && clip->name() == name) return clip.get();
  for (const auto& c : clips) {
    if (c && c->name() == name) return c.get();
  }
  return nullptr;
}

// Counts the filled entries of clips, repeats included; the default clip counts only if listed
// there.
int LegacyAnimation::GetClipCount() const {
  int n = 0;
  for (const auto& c : clips) n += c != nullptr;
  return n;
}

float LegacyAnimation::GetTime(std::string_view name) const {
  const ClipState* s = Find(name);
  return s ? s->time : 0;
}

void LegacyAnimation::SetTime(std::string_view name, float seconds) {
  if (ClipState* s = Find(name)) {
    s->time = std::max(0.0f, seconds);
    // Events jumped over are not sent; going back to 0 makes an event at 0 due again.
    s->eventTime = s->time > 0 ? s->time : -1;
  }
}

void LegacyAnimation::SetSpeed(std::string_view name, float speed) {
  if (ClipState* s = Find(name)) s->speed = speed;
}

void LegacyAnimation::Update(float deltaTime) {
  EnsureStates();
  for (ClipState& s : states_) {
    if (!s.enabled) continue;
    if (s.fadeSpeed > 0) {
      float step = s.fadeSpeed * deltaTime;
      s.weight = s.weight < s.targetWeight ? std::min(s.targetWeight, s.weight + step)
                                           : std::max(s.targetWeight, s.weight - step);
      if (s.weight == s.targetWeight) s.fadeSpeed = 0;
      // A finished fade-out ends the clip before the pose is evaluated, so it adds nothing to this
      // frame.
      if (s.weight <= 0 && s.targetWeight <= 0) {
        s.enabled = false;
        continue;
      }
    }
    s.time += deltaTime * s.speed;
  }
  EvaluatePose();
  uint32_t changes = changes_;
  for (size_t i = 0; i < states_.size() && changes == changes_ && IsAlive(); ++i) {
    ClipState& s = states_[i];
    if (!s.enabled) continue;
    float from = s.eventTime;
    // Moved on before sending, so a SetTime made by a handler is not overwritten. Clips not
    // reached after a break keep their old eventTime and send what they passed in a later update.
    s.eventTime = s.time;
    if (!SendEvents(s, from, s.time) || changes != changes_) break;
    // Ended only after the pose was written, so the last frame stays applied.
    if (WrapOf(s) == WrapMode::Once && s.time >= s.clip->length()) {
      s.enabled = false;
      s.weight = 0;
    }
  }
}

// Sends the events after `from` up to and including `to`. False once a handler has changed
// playback or ended this component; the caller must then leave `s` alone.
bool LegacyAnimation::SendEvents(ClipState& s, float from, float to) {
  uint32_t changes = changes_;
  bool goOn = true;
  // Holds the clip while handlers run, even if its state goes away.
  std::shared_ptr<AnimationClip> c = s.clip;
  auto fire = [&](const AnimationEvent& e) {
    if (!SendAnimationEvent(gameObject(), e)) {
      Log::Warningf("\"{}\": the event \"{}\" of clip \"{}\" reached no method of that name",
                    gameObject().Path(), e.functionName, c->name());
    }
    goOn = IsAlive() && changes == changes_;
    return goOn;
  };
  WrapMode wrap = WrapOf(s);
  if (wrap != WrapMode::PingPong) {
    ForEachPassedEvent(*c, from, to, wrap == WrapMode::Loop, fire);
    return goOn;
  }
  // Back and forth: each event is passed on the way out and again on the way back.
  float length = c->length();
  if (length <= 0 || to <= from) return true;
  // One round is out and back. With a length of 2, an event at 0.5 is due at 0.5 and 3.5, then at
  // 4.5 and 7.5.
  int first = from < 0 ? 0 : static_cast<int>(std::floor(from / (2 * length)));
  int last = static_cast<int>(std::floor(to / (2 * length)));
  for (int k = first; k <= last && goOn; ++k) {
    float base = static_cast<float>(k) * 2 * length;
    for (const AnimationEvent& e : c->events()) {
      float out = base + e.time;
      if (out > from && out <= to && !fire(e)) return false;
    }
    // Reversed, because later events are met first on the way back.
    for (auto it = c->events().rbegin(); it != c->events().rend(); ++it) {
      float back = base + 2 * length - it->time;
      // The turning points are passed once per round, so events there are left to the way out.
      if (it->time >= length || it->time <= 0) continue;
      if (back > from && back <= to && !fire(*it)) return false;
    }
  }
  return goOn;
}

// Sums weight and weighted value per property, then writes each once. Totals below 1 are filled up
// with the default: value 8 at weight 0.25 over default 4 gives 2 + 3 = 5. Larger totals are
// averaged: 2 and 6, both at weight 1, give 4.
void LegacyAnimation::EvaluatePose() {
  size_t n = static_cast<size_t>(bindings_.size());
  if (weightSum_.size() < n) {
    weightSum_.resize(n, 0);
    valueSum_.resize(n, 0);
  }
  touched_.clear();
  for (ClipState& s : states_) {
    if (!s.enabled || s.weight <= 0) continue;
    const std::vector<int>& map = bindings_.Bind(*s.clip);
    if (weightSum_.size() < static_cast<size_t>(bindings_.size())) {
      weightSum_.resize(bindings_.size(), 0);
      valueSum_.resize(bindings_.size(), 0);
    }
    float t = SampleTime(s);
    const std::vector<CurveBinding>& curves = s.clip->curves();
    for (size_t i = 0; i < curves.size() && i < map.size(); ++i) {
      int p = map[i];
      if (p < 0) continue;
      // A zero sum marks the first touch, which is why the sums must be back at zero after each
      // pass.
      if (weightSum_[p] == 0) touched_.push_back(p);
      weightSum_[p] += s.weight;
      valueSum_[p] += s.weight * curves[i].curve.Evaluate(t);
    }
  }
  for (int p : touched_) {
    const BoundProperty& property = bindings_.property(p);
    float w = weightSum_[p];
    float v = w >= 1 ? valueSum_[p] / w : valueSum_[p] + (1 - w) * property.defaultValue;
    // Cleared before the alive check, so a property that is gone leaves nothing behind for the
    // next frame.
    weightSum_[p] = 0;
    valueSum_[p] = 0;
    if (property.IsAlive()) property.Write(v);
  }
}

}  // namespace velbrook::engine
