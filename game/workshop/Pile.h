#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class GameObject;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class Draggable;
class LocalizedSoundBase;
class PileManager;
class SFXSoundList;

// A heap of parts: pressed, it opens and its items fly out to their places; pressed again, or
// when another pile opens, it takes back every item not joined yet.
class Pile : public engine::Behaviour {
 public:
  engine::Ref<PileManager> pileManager;
  bool OpenFromStart = false;
  engine::Ref<engine::Transform> Pile_Content;
  engine::Ref<engine::GameObject> pileFiled;
  engine::Ref<engine::GameObject> pileEmptied;
  bool PileOpen = false;
  std::shared_ptr<SFXSoundList> sfx_OpenPile;
  std::shared_ptr<SFXSoundList> sfx_ClosePile;
  std::shared_ptr<LocalizedSoundBase> openSpeak;
  float openSpeakInterval = -1;
  float nextOpenSpeakTime = 0;
  bool stopPlayOpenSpeak = false;
  std::vector<engine::Vector3> contentStartPositions;

  void OnStart() override;
  void OnEnable() override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void PutContentInPile(bool playSounds);
  void ReleaseContentFromPile(bool playSounds);
  void SaveContentPositions();
  void DisablePile();
  void ActivateHandles();

  static void Describe(engine::TypeDescriber<Pile>& d);

 private:
  engine::Routine OpenLater();
  engine::Routine PlaceItem(engine::Ref<engine::Transform> item, engine::Vector3 startPos,
                            bool isLast);
  bool Offered(engine::GameObject& item) const;
  void ShowGraphics(bool filled);
  void PlaySpeakIfDue();
  std::vector<engine::Transform*> Items() const;
};

}  // namespace velbrook::hoistling
