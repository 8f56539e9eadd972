#pragma once

#include <array>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

class CrateContact;

// Decides which of several snapping contacts a crate over them goes to: the nearest. A contact
// is a candidate only while a crate is over it, so one the crate has left never wins with the
// distance it had then.
class ContactController : public engine::Behaviour {
 public:
  std::vector<engine::Ref<CrateContact>> distanceObjects2;
  // Kept for scene data; the choice does not read them.
  std::array<float, 5> distances{};
  std::array<engine::Ref<CrateContact>, 5> distanceObjects{};
  std::vector<float> distances2;
  engine::Ref<CrateContact> contactToRemove;

  void AddToControlArray(CrateContact* contact);
  void RemoveFromControlArray(CrateContact* contact);
  // Marks the nearest candidate as closest and returns it; null without candidates.
  CrateContact* ChooseClosest();

  static void Describe(engine::TypeDescriber<ContactController>& d);
};

}  // namespace velbrook::hoistling
