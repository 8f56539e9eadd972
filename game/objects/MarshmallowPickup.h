#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class AudioSource;
class Collider2D;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// A marshmallow floating in a level, picked up by a character that touches it. Its name is a
// marshmallow key of the progress model (the level's scene name, with "2", "3" ... for the
// level's further ones), which is marked picked.
class MarshmallowPickup : public engine::Behaviour {
 public:
  std::string marshmallowName;
  std::vector<std::string> pickerTags = {"Mouse", "Vuraduzid"};
  engine::Ref<engine::AudioSource> pickSound;
  engine::Event<> onPicked;

  void OnTriggerEnter(engine::Collider2D& other) override;
  void Pick();
  bool picked() const { return picked_; }

  static void Describe(engine::TypeDescriber<MarshmallowPickup>& d);

 private:
  bool IsPicker(engine::Collider2D& other) const;

  bool picked_ = false;
};

}  // namespace velbrook::hoistling
