#pragma once

#include <memory>

#include "engine/core/reflection/TypeRegistry.h"
#include "engine/sequencer/PlayableBehaviour.h"

namespace velbrook::engine {

class GameObject;
class PlayableGraph;

// The authoring data of one clip kind, shared by every director that plays the timeline. It
// makes one behaviour per play graph (or none, when the track's mixer does all the work).
class PlayableAsset {
 public:
  virtual ~PlayableAsset() = default;

  virtual std::unique_ptr<PlayableBehaviour> CreateBehaviour(PlayableGraph& graph,
                                                             GameObject& owner) = 0;
  // Length of the clip's own content (a sound, an animation), 0 when it has none.
  virtual double duration() const { return 0; }

  // Where clip fields that belong to a template behaviour are read to; null when there is none.
  virtual void* templateData() { return nullptr; }
  virtual const TypeInfo* templateType() const { return nullptr; }
};

// A clip kind whose data is a behaviour: each graph plays a copy of `behaviourTemplate`. The
// clip's own fields in a timeline file are those B describes.
template <class B>
class TemplateClip : public PlayableAsset {
 public:
  B behaviourTemplate;

  std::unique_ptr<PlayableBehaviour> CreateBehaviour(PlayableGraph&, GameObject&) override {
    return std::make_unique<B>(behaviourTemplate);
  }
  void* templateData() override { return &behaviourTemplate; }
  const TypeInfo* templateType() const override {
    if constexpr (Describable<B>) {
      return &TypeOf<B>();
    } else {
      return nullptr;
    }
  }
};

}  // namespace velbrook::engine
