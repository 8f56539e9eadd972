/*
 * Plays animation clips from a timeline onto a bound object, and reads and writes curves stored in
 * the asset itself. On a clip's first processed frame the behaviour starts the named animator
 * state, if there is one; on each frame it samples the curves into the object's properties and, in
 * playback, sends the events passed since the last sample. The per-frame path and the pause path
 * both go through Apply, which keeps the time where the next event range starts.
 */
#include "engine/sequencer/AnimationTrack.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/BindingRef.h"
#include "engine/sequencer/Playable.h"
#include "engine/sequencer/PlayableGraph.h"
#include "engine/sequencer/TimelineClip.h"
#include "engine/sequencer/TrackRegistry.h"

namespace velbrook::engine {

namespace {

class AnimationClipBehaviour : public PlayableBehaviour {
 public:
  // The asset outlives the behaviour: the graph holds its timeline.
  explicit AnimationClipBehaviour(const AnimationPlayableAsset& asset) : asset_(asset) {}

  // Makes the next ProcessFrame a first frame again, so entering a clip once more restarts its
  // state and its event range.
  void OnBehaviourPlay(Playable&, const FrameData&) override { started_ = false; }

  void ProcessFrame(Playable& p, const FrameData& info, Object* playerData) override {
    GameObject* object = BindingAs<GameObject>(playerData);
    if (!object) return;
    if (!started_) {
      started_ = true;
      // The first event range starts just before the clip-in, for example at 1.999999 for 2, so
      // events in the cut-off part are not sent; with no clip-in, -1 puts time 0 inside the range.
      lastLocal_ = p.clip() && p.clip()->clipIn > 0 ? p.clip()->clipIn - 1e-6 : -1;
      PlayState(playerData);
    }
    Apply(*object, p.time(), info.evaluationType == EvaluationType::Playback);
  }

  // A clip that ends between two frames still reaches its last pose and sends its last events.
  void OnBehaviourPause(Playable& p, const FrameData& info) override {
    // Apply is told to send events here, so it runs only for a clip that has processed a frame and
    // while the state is Playing.
    if (!started_ || info.effectivePlayState != PlayState::Playing) return;
    // No player data is passed on a pause, so the object is looked up through the track's output.
    PlayableOutput* output = p.graph().FindOutput(p.track());
    GameObject* object = output ? BindingAs<GameObject>(output->target()) : nullptr;
    if (object) Apply(*object, p.time(), true);
  }

 private:
  void Apply(GameObject& object, double local, bool sendEvents) {
    if (&object != bound_.get()) {
      bound_ = &object;
      bindings_.Reset(&object);
    }
    const AnimationClip* clip = asset_.clip.get();
    if (!clip) return;
    Sample(*clip, local);
    if (sendEvents) SendEvents(*clip, object, local);
    // Moves on even when no events were sent, so playback after scrubbing does not send the ones
    // that were skipped.
    lastLocal_ = local;
  }

  void PlayState(Object* playerData) {
    if (asset_.stateName.empty()) return;
    Animator* animator = BindingAs<Animator>(playerData);
    if (!animator) return;
    if (asset_.crossFade > 0) {
      animator->CrossFadeInFixedTime(asset_.stateName, asset_.crossFade, asset_.layer);
    } else {
      animator->Play(asset_.stateName, asset_.layer, 0);
    }
  }

  void Sample(const AnimationClip& clip, double local) {
    float length = clip.length();
    float t = static_cast<float>(local);
    // Wraps only the sampling time: 5 in a clip of length 2 samples at 1, and exactly 2 samples at
    // 0. SendEvents gets the unwrapped time.
    if (clip.loop && length > 0) t = std::fmod(t, length);
    const std::vector<int>& map = bindings_.Bind(clip);
    const std::vector<CurveBinding>& curves = clip.curves();
    for (size_t i = 0; i < curves.size() && i < map.size(); ++i) {
      if (map[i] < 0) continue;
      const BoundProperty& property = bindings_.property(map[i]);
      if (property.IsAlive()) property.Write(curves[i].curve.Evaluate(t));
    }
  }

  void SendEvents(const AnimationClip& clip, GameObject& object, double local) {
    // An event handler may destroy the object, so the reference is tested before each send.
    Ref<GameObject> receiver = &object;
    ForEachPassedEvent(clip, static_cast<float>(lastLocal_), static_cast<float>(local), clip.loop,
                       [&](const AnimationEvent& e) {
                         if (!receiver) return false;
                         SendAnimationEvent(*receiver, e);
                         return true;
                       });
  }

  const AnimationPlayableAsset& asset_;
  AnimationBindings bindings_;
  Ref<GameObject> bound_;
  double lastLocal_ = -1;
  bool started_ = false;
};

}  // namespace

// Returns the held clip itself, so edits reach everyone who shares it; an empty one is made when
// there is none.
AnimationClip& AnimationPlayableAsset::EnsureClip() {
  if (!clip) clip = std::make_shared<AnimationClip>();
  return *clip;
}

std::unique_ptr<PlayableBehaviour> AnimationPlayableAsset::CreateBehaviour(PlayableGraph&,
                                                                           GameObject&) {
  return std::make_unique<AnimationClipBehaviour>(*this);
}

double AnimationPlayableAsset::duration() const {
  return clip ? clip->length() : 0;
}

void AnimationPlayableAsset::Describe(TypeDescriber<AnimationPlayableAsset>& d) {
  d.Field("clip", &AnimationPlayableAsset::clip)
      .Property("curves", &AnimationPlayableAsset::inlineCurves,
                &AnimationPlayableAsset::SetInlineCurves)
      .Field("stateName", &AnimationPlayableAsset::stateName)
      .Field("layer", &AnimationPlayableAsset::layer)
      .Field("crossFade", &AnimationPlayableAsset::crossFade);
}

void Codec<InlineCurves>::Read(const Json& j, InlineCurves& v, LoadContext& ctx) {
  if (!j.is_array()) return codec_detail::TypeError(ctx, "a list of curves", j);
  // A fresh clip, so reading again replaces the curves rather than adding to them; input that is
  // not a list leaves v as it was.
  v.clip = std::make_shared<AnimationClip>();
  for (size_t i = 0; i < j.size(); ++i) {
    FieldScope scope(ctx, fmt::format("[{}]", i));
    v.clip->ReadCurve(j[i], ctx);
  }
}

Json Codec<InlineCurves>::Write(const InlineCurves& v, SaveContext& ctx) {
  Json list = Json::array();
  // A missing clip is saved as an empty list, which reads back as a clip without curves.
  if (!v.clip) return list;
  for (const CurveBinding& c : v.clip->curves()) {
    list.push_back(Json{{"path", c.path},
                        {"property", c.property},
                        {"curve", Codec<AnimationCurve>::Write(c.curve, ctx)}});
  }
  return list;
}

}  // namespace velbrook::engine
