/*
 * Keeps a list of candidate contacts and picks the one nearest to its crate. Contacts are added
 * and removed from outside, and entries whose object is gone are swept out along the way.
 */
#include "game/objects/ContactController.h"

#include <algorithm>

#include "engine/core/reflection/Reflection.h"
#include "game/objects/CrateContact.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// A crate farther than this from every candidate still goes to the first.
constexpr float kFarAway = 100;
}  // namespace

void ContactController::Describe(TypeDescriber<ContactController>& d) {
  d.Base<Behaviour>().Field("distanceObjects2", &ContactController::distanceObjects2);
}

void ContactController::AddToControlArray(CrateContact* contact) {
  // A contact already listed is not added twice.
  if (std::find(distanceObjects2.begin(), distanceObjects2.end(), contact) !=
      distanceObjects2.end())
    return;
  distanceObjects2.emplace_back(contact);
}

void ContactController::RemoveFromControlArray(CrateContact* contact) {
  std::erase_if(distanceObjects2,
                [&](const Ref<CrateContact>& c) { return !c || c.get() == contact; });
}

CrateContact* ContactController::ChooseClosest() {
  // Dead references must go before the list is read, because front() and the loop use the entries
  // unchecked.
  std::erase_if(distanceObjects2, [](const Ref<CrateContact>& c) { return !c; });
  if (distanceObjects2.empty()) return nullptr;
  CrateContact* chosen = distanceObjects2.front().get();
  float nearest = kFarAway;
  for (const Ref<CrateContact>& candidate : distanceObjects2) {
    // The strict comparison lets the earlier entry win a tie: distances 3, 1.5 and 1.5 choose the
    // second.
    if (candidate->DistanceToCrate() < nearest) {
      nearest = candidate->DistanceToCrate();
      chosen = candidate.get();
    }
  }
  chosen->SetIsClosest(true);
  return chosen;
}

}  // namespace velbrook::hoistling
