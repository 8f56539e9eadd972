#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"

namespace velbrook::engine {
class GameObject;
}

namespace velbrook::hoistling {

// The hidden templates of a showcase, its direct children, one per item and named after it.
class ShowcaseTemplates : public engine::Behaviour {
 public:
  std::vector<std::string> Children;
  std::vector<std::string> ActivatedChildren;

  void PopulateChildren();

  static void Describe(engine::TypeDescriber<ShowcaseTemplates>& d);

 protected:
  // The template of the name, or a copy of it under this object for an item shown twice.
  engine::GameObject* Instance(const std::string& name, bool duplicate);
  // Calls show(name, duplicate) for each child named as entry i, and marks it as used.
  template <class F>
  void ForEachMatch(const std::vector<std::string>& names, F show) {
    for (size_t i = 0; i < names.size(); ++i) {
      for (const std::string& child : Children) {
        if (child != names[i]) continue;
        bool duplicate = Used(child);
        show(i, child, duplicate);
        if (!duplicate) ActivatedChildren.push_back(child);
      }
    }
  }

 private:
  bool Used(const std::string& name) const;
};

}  // namespace velbrook::hoistling
