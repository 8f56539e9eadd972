/*
 * Looks up a showcase's direct children by name and hands out either the child itself or a fresh
 * copy. PopulateChildren has to run before any matching, since matching walks the names it lists.
 */
#include "game/creations/ShowcaseTemplates.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

void ShowcaseTemplates::Describe(TypeDescriber<ShowcaseTemplates>& d) {
  d.Base<Behaviour>();
}

void ShowcaseTemplates::PopulateChildren() {
  Children.clear();
  Transform& self = transform();
  for (int i = 0; i < self.childCount(); ++i)
    Children.push_back(self.GetChild(i)->gameObject().name());
}

bool ShowcaseTemplates::Used(const std::string& name) const {
  return std::find(ActivatedChildren.begin(), ActivatedChildren.end(), name) !=
         ActivatedChildren.end();
}

GameObject* ShowcaseTemplates::Instance(const std::string& name, bool duplicate) {
  Transform& self = transform();
  for (int i = 0; i < self.childCount(); ++i) {
    GameObject& child = self.GetChild(i)->gameObject();
    if (child.name() != name) continue;
    // The copy becomes one more child of this object, but Children is a snapshot of names and
    // doesn't grow with it, so a walk over Children can safely go on.
    return duplicate ? &Instantiate(child, &self) : &child;
  }
  return nullptr;
}

}  // namespace velbrook::hoistling
