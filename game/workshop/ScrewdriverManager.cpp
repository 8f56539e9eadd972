/*
 * Tracks the parts hanging on a base and, later, the joint balls left to screw in. Attach and
 * detach calls update the part list, and CheckAttachments compares its size with the required
 * number to switch the tool button. StartScrewTime walks the part tree from the root part, locks
 * dragging and fills the ball list; ScrewScrewedIn shortens that list until it is empty and the
 * finish stage begins. The managers, the screwdriver and both voice lines may be unset, and their
 * steps are then skipped.
 */
#include "game/workshop/ScrewdriverManager.h"
#include "game/audio/LocalizedSoundBase.h"

#include <algorithm>

#include "engine/core/files/Log.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/reflection/Reflection.h"
#include "game/audio/AudioManager.h"
#include "game/workshop/AssemblyManager.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/DraggableTrigger.h"
#include "game/workshop/FixManager.h"
#include "game/workshop/ScrewdriverAuto.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// Seconds from one reaction line to the next: after one at 10 s, a ball screwed in at 11.5 s stays
// silent and does not extend the wait.
constexpr float kReactionPause = 2;

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T* item) {
  return std::any_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r.get() == item; });
}

// Lists a parent ahead of its children. The child links must not form a loop, or the recursion
// would not end.
void PreOrder(Draggable& part, std::vector<Draggable*>& out) {
  out.push_back(&part);
  for (auto& child : part.childDraggables) {
    if (child) PreOrder(*child, out);
  }
}
}  // namespace

void ScrewdriverManager::Describe(TypeDescriber<ScrewdriverManager>& d) {
  d.Base<HintObject>()
      .Field("aM", &ScrewdriverManager::aM)
      .Field("fM", &ScrewdriverManager::fM)
      .Field("sDA", &ScrewdriverManager::sDA)
      .Field("screwedInReaction", &ScrewdriverManager::screwedInReaction)
      .Field("screwingDone", &ScrewdriverManager::screwingDone)
      .Method("StartScrewTime", &ScrewdriverManager::StartScrewTime)
      .Method("StopScrewingAround", &ScrewdriverManager::StopScrewingAround)
      .Method("HintActiveScrews", &ScrewdriverManager::HintActiveScrews);
}

void ScrewdriverManager::DraggableAttached(Draggable* part, bool isChild) {
  if (!part) return;
  if (!isChild) {
    Draggable* old = attachedDraggable.get();
    attachedDraggable = part;
    // The new root is already stored, so a Disconnect for the old part no longer matches it and
    // leaves the new root in place.
    if (old && old != part) old->PropagateDisc();
  }
  if (!Contains(attachedDraggables, part)) attachedDraggables.emplace_back(part);
  if (fM) fM->OnAttachment.Invoke();
  CheckAttachments();
}

void ScrewdriverManager::CheckAttachments() {
  std::erase_if(attachedDraggables, [](const Ref<Draggable>& r) { return !r; });
  int required = aM ? aM->RequiredAttachedments : 2;
  if (static_cast<int>(attachedDraggables.size()) < required) {
    if (aM) aM->DeactivateToolButton();
    return;
  }
  if (aM) aM->ActivateToolButton();
  // Fires on each check that finds enough parts, so with two required, attaching a third fires it
  // again.
  if (fM) fM->OnAllAttached.Invoke();
}

void ScrewdriverManager::Disconnect(Draggable* part, bool isChild) {
  if (!Contains(attachedDraggables, part)) return;
  if (!isChild && attachedDraggable.get() == part) attachedDraggable = nullptr;
  std::erase_if(attachedDraggables, [&](const Ref<Draggable>& r) { return !r || r.get() == part; });
  if (fM) {
    // Removing the last part raises OnAllDetached in place of OnDetachment, not both.
    if (attachedDraggables.empty()) {
      fM->OnAllDetached.Invoke();
    } else {
      fM->OnDetachment.Invoke();
    }
  }
  CheckAttachments();
}

// Follows the child links from the root part and does not read attachedDraggables. The returned
// pointers do not own the parts.
std::unique_ptr<std::vector<Draggable*>> ScrewdriverManager::GetAllAttachedDraggables() {
  if (!attachedDraggable) {
    Log::Warning("attachedDraggable was null, so can't get and return all the attached draggables");
    return nullptr;
  }
  auto list = std::make_unique<std::vector<Draggable*>>();
  PreOrder(*attachedDraggable, *list);
  return list;
}

void ScrewdriverManager::StartScrewTime() {
  auto parts = GetAllAttachedDraggables();
  if (!parts) return;
  for (Draggable* part : *parts) {
    part->CanDrag = false;
    DraggableTrigger* ball = part->ball.get();
    if (!ball || ball->IsDecal) continue;
    ball->SDM = this;
    // A ball is listed once however often it is met, which keeps totalScrews from counting it
    // twice.
    if (!Contains(screws, ball)) screws.emplace_back(ball);
  }
  totalScrews = static_cast<int>(screws.size());
}

void ScrewdriverManager::ScrewScrewedIn(DraggableTrigger* ball) {
  // Empty refs are dropped as well, so they cannot keep the list from running out.
  std::erase_if(screws, [&](const Ref<DraggableTrigger>& r) { return !r || r.get() == ball; });
  if (screws.empty()) {
    Speak(screwingDone);
    StopScrewingAround();
    // The last ball normally raises OnAllActivated alone: with three balls, OnActivation fires for
    // the first two. A single ball has no earlier one, so it raises both.
    if (fM && totalScrews == 1) fM->OnActivation.Invoke();
    if (fM) fM->OnAllActivated.Invoke();
    return;
  }
  if (fM) fM->OnActivation.Invoke();
  if (Time::time() < nextReactionSpeakTime) return;
  Speak(screwedInReaction);
  nextReactionSpeakTime = Time::time() + kReactionPause;
}

void ScrewdriverManager::StopScrewingAround() {
  if (sDA) sDA->HideScrewdriver();
  if (aM) aM->InitFinishStage();
}

void ScrewdriverManager::HintActiveScrews() {
  for (auto& ball : screws) {
    if (ball) ball->ShowHover();
  }
}

void ScrewdriverManager::Speak(const std::shared_ptr<LocalizedSoundBase>& lines) {
  if (!lines) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySpeak(lines.get(), 1, 1);
}

}  // namespace velbrook::hoistling
