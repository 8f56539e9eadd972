/*
 * Hides the items of a heap and sets them out again at the places they had at the start. OnStart
 * saves those places and then closes the pile; each press after that toggles it. Opening first has
 * the manager close the open piles, then activates the offered items and starts a PlaceItem
 * routine for each active one. Parts that are joined or moving are not simply hidden, but left out
 * or flagged on their Draggable.
 */
#include "game/workshop/Pile.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/audio/SFXSoundList.h"

#include "engine/core/loop/Clock.h"
#include "engine/core/loop/Scene.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/AudioManager.h"
#include "game/levels/LevelLoader.h"
#include "game/workshop/AssemblyItemManager.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/PileManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kOpenFromStartDelay = 0.9f;
// Compared with a squared distance, so it stands for roughly 0.03 units.
constexpr float kAtStartSquared = 0.001f;

Draggable* PartOf(Transform& item) {
  return item.gameObject().GetComponentInChildren<Draggable>(true);
}

void Play(const std::shared_ptr<SFXSoundList>& list) {
  if (!list) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(list.get(), 1, 1);
}
}  // namespace

void Pile::Describe(TypeDescriber<Pile>& d) {
  d.Base<Behaviour>()
      .Field("pileManager", &Pile::pileManager)
      .Field("OpenFromStart", &Pile::OpenFromStart)
      .Field("Pile_Content", &Pile::Pile_Content)
      .Field("pileFiled", &Pile::pileFiled)
      .Field("pileEmptied", &Pile::pileEmptied)
      .Field("sfx_OpenPile", &Pile::sfx_OpenPile)
      .Field("sfx_ClosePile", &Pile::sfx_ClosePile)
      .Field("openSpeak", &Pile::openSpeak)
      .Field("openSpeakInterval", &Pile::openSpeakInterval)
      .Method("PutContentInPile", &Pile::PutContentInPile)
      .Method("ReleaseContentFromPile", &Pile::ReleaseContentFromPile)
      .Method("DisablePile", &Pile::DisablePile)
      .Method("ActivateHandles", &Pile::ActivateHandles);
}

std::vector<Transform*> Pile::Items() const {
  return Pile_Content ? Pile_Content->children() : std::vector<Transform*>{};
}

// Positions are stored by child index, and ReleaseContentFromPile looks them up by the same index,
// so the order of the children must not change in between.
void Pile::SaveContentPositions() {
  contentStartPositions.clear();
  for (Transform* item : Items()) contentStartPositions.push_back(item->position());
}

// Closing the pile stops its routines, so the opening waits until the first close is done.
void Pile::OnStart() {
  SaveContentPositions();
  PutContentInPile(true);
  if (OpenFromStart) StartRoutine(OpenLater());
}

void Pile::OnEnable() {
  // On the very first enabling OnStart has not saved the positions yet and will start the opening
  // itself, so nothing happens here. A later enabling starts the wait anew as long as
  // OpenFromStart is still set.
  if (OpenFromStart && hasStarted()) StartRoutine(OpenLater());
}

Routine Pile::OpenLater() {
  co_await wait::Seconds(kOpenFromStartDelay);
  ReleaseContentFromPile(false);
  // Cleared only after the opening, so that enabling the pile again later does not open it by
  // itself.
  OpenFromStart = false;
}

void Pile::OnPointerDown(const PointerEvent&) {
  if (PileOpen) {
    PutContentInPile(true);
  } else {
    ReleaseContentFromPile(true);
  }
}

void Pile::ShowGraphics(bool filled) {
  if (pileFiled) pileFiled->SetActive(filled);
  if (pileEmptied) pileEmptied->SetActive(!filled);
}

void Pile::PutContentInPile(bool playSounds) {
  for (Transform* item : Items()) {
    Draggable* part = PartOf(*item);
    if (!part) {
      item->gameObject().SetActive(false);
      continue;
    }
    // Set for joined and moving parts too, although the next two checks keep those from being
    // hidden.
    part->IsInPile = true;
    if (part->IsConnected()) continue;
    // A part in motion is not switched off in mid-move; it stays active and is marked with
    // forceInPile.
    if (part->isMoving) {
      part->forceInPile = true;
      continue;
    }
    item->gameObject().SetActive(false);
  }
  // Ends waiting OpenLater and PlaceItem routines. Otherwise one could still set out an item, or
  // show the emptied graphic, after the pile was closed.
  StopAllRoutines();
  ShowGraphics(true);
  PileOpen = false;
  if (playSounds) Play(sfx_ClosePile);
}

// Decides by episode. In episodes 1 to 4 an item needs isCollected, and an item without a manager
// is offered in episode 1 only. For any other number, 0 included, everything is offered except
// items marked dontUse.
bool Pile::Offered(GameObject& item) const {
  auto* manager = item.GetComponent<AssemblyItemManager>();
  LevelLoader* loader = LevelLoader::Instance();
  int episode = loader ? loader->CurrentEpisodeNumber : 0;
  // A workshop opened first has no episode chosen yet; its scene's name tells it.
  if (episode == 0 && gameObject().scene())
    episode = LevelLoader::EpisodeOfScene(gameObject().scene()->name());
  if (episode >= 1 && episode <= 4) return manager ? manager->isCollected : episode == 1;
  return !manager || !manager->dontUse;
}

void Pile::ReleaseContentFromPile(bool playSounds) {
  // Runs before this pile's items are touched: if this pile were open itself, closing it later
  // would hide them again and stop their routines.
  if (pileManager) pileManager->CloseOpenPiles();
  std::vector<Transform*> items = Items();
  for (size_t i = 0; i < items.size(); ++i) {
    Transform& item = *items[i];
    item.gameObject().SetActive(Offered(item.gameObject()));
    // An item added after the positions were saved has no entry and stays where it is.
    Vector3 start = i < contentStartPositions.size() ? contentStartPositions[i] : item.position();
    // Items that are not offered get no routine. If the last item is one of them, no routine has
    // isLast set, and the call to ShowGraphics below does the switch alone.
    if (item.gameObject().activeInHierarchy())
      StartRoutine(PlaceItem(&item, start, i + 1 == items.size()));
    PileOpen = true;
    Draggable* part = PartOf(item);
    if (!part) continue;
    part->IsInPile = false;
    // A part still moving is put at its start at once and flagged, in addition to the placing one
    // frame later.
    if (part->isMoving) {
      part->forceInStartPosition = true;
      item.SetPosition(start);
    }
    if (part->IsLateInPile) {
      part->TriggerReturn(true);
      part->IsLateInPile = false;
    }
  }
  // Repeated after the loop so that a pile without items counts as open too.
  PileOpen = true;
  ShowGraphics(false);
  if (pileManager) pileManager->PileWasOpened();
  if (!playSounds) return;
  Play(sfx_OpenPile);
  PlaySpeakIfDue();
}

// A negative openSpeakInterval, the default, lets the line be spoken once. With an interval of 30
// and a line spoken at time 12, the next is due after 42; at exactly 42 the pile is still silent.
void Pile::PlaySpeakIfDue() {
  if (!openSpeak || stopPlayOpenSpeak || Time::time() <= nextOpenSpeakTime) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySpeak(openSpeak.get(), 1, 1);
  if (openSpeakInterval < 0) {
    stopPlayOpenSpeak = true;
  } else {
    nextOpenSpeakTime = Time::time() + openSpeakInterval;
  }
}

Routine Pile::PlaceItem(Ref<Transform> item, Vector3 startPos, bool isLast) {
  Draggable* part = item ? PartOf(*item) : nullptr;
  // Held as Refs because the item or its part may be gone after the wait; both are checked again
  // before use.
  Ref<Draggable> held = part;
  // Dragging is blocked for the one frame of waiting, so the player cannot pull the part away just
  // before it is put in place.
  if (part) part->CanDrag = false;
  co_await wait::NextFrame();
  if (!item) co_return;
  if (held && held->rbody) {
    Vector2 at = held->rbody->position();
    Vector2 to{startPos.x, startPos.y};
    // Only a body already at its place is snapped and turned upright. An offset of (0.02, 0.02)
    // gives 0.0008 and passes; (0.03, 0.03) gives 0.0018, and the rotation is left as it is.
    if (glm::dot(at - to, at - to) < kAtStartSquared) {
      held->rbody->SetPosition(to);
      held->rbody->SetRotation(0);
    }
  }
  item->SetPosition(startPos);
  if (held) held->CanDrag = true;
  if (isLast) ShowGraphics(false);
}

// Removes both graphics and the collider that takes the presses, but leaves the items alone;
// PileManager::DisablePiles closes the pile beforehand.
void Pile::DisablePile() {
  if (pileFiled) pileFiled->SetActive(false);
  if (pileEmptied) pileEmptied->SetActive(false);
  if (auto* c = GetComponent<Collider2D>()) c->SetEnabled(false);
}

void Pile::ActivateHandles() {
  for (Transform* item : Items()) {
    // Items without a child at this path are passed over.
    Transform* handle = item->Find("Draggable/Handle");
    if (handle) handle->gameObject().SetActive(true);
  }
}

}  // namespace velbrook::hoistling
