#pragma once

#include <memory>
#include <string>

#include "engine/core/reflection/Codec.h"
#include "engine/sequencer/PlayableAsset.h"
#include "engine/sequencer/TrackAsset.h"

namespace velbrook::engine {

class AnimationClip;

// Animates the bound object (an Animator, or an object): each clip can play an animator state
// when it starts, and samples its animation clip on the bound object every frame it is under
// the play head, at its local time (clip-in and time scale included; a looping clip wraps).
// The animation clip's events that the local time passes during playback are sent to the
// bound object. Unbound, the track does nothing.
//   { "type": "AnimationTrack", "clips": [
//       { "start": 0, "duration": 1, "clip": "asset:animation/mouse_jump" },
//       { "start": 1, "duration": 2, "stateName": "Run", "crossFade": 0.25, "layer": 0 },
//       { "start": 3, "duration": 1, "curves": [
//           { "path": "", "property": "localPosition.x", "curve": [[0, 0], [1, 2]] } ] } ] }
// "curves" gives a clip its own animation clip, written in the timeline. The curves of a clip
// can be replaced at run time (AnimationClip::SetCurve); the change shows from the next frame.
class AnimationTrack : public TrackAsset {};

// Curves written in a timeline, read as an animation clip of the timeline clip's own.
struct InlineCurves {
  std::shared_ptr<AnimationClip> clip;
};

class AnimationPlayableAsset : public PlayableAsset {
 public:
  std::shared_ptr<AnimationClip> clip;
  // Played on the bound animator when the clip starts; none when empty.
  std::string stateName;
  // The animator layer; -1 for the state's own.
  int layer = -1;
  // Seconds of cross-fade into the state; 0 plays it at once.
  float crossFade = 0;

  // The animation clip, made empty and owned by this clip when it has none, so curves can be
  // set on it.
  AnimationClip& EnsureClip();

  std::unique_ptr<PlayableBehaviour> CreateBehaviour(PlayableGraph& graph,
                                                     GameObject& owner) override;
  double duration() const override;

  InlineCurves inlineCurves() const { return {clip}; }
  void SetInlineCurves(InlineCurves curves) { clip = std::move(curves.clip); }

  static void Describe(TypeDescriber<AnimationPlayableAsset>& d);
};

template <>
struct Codec<InlineCurves> : NoRemap {
  static void Read(const Json& j, InlineCurves& v, LoadContext& ctx);
  static Json Write(const InlineCurves& v, SaveContext& ctx);
};

}  // namespace velbrook::engine
