#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/locale/LocalizedString.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

// Shows a string-table text in the Text of its object, in the selected language, and follows
// every change of language.
class LocalizedText : public Behaviour {
 public:
  LocalizedString text;

  void Refresh();
  void OnEnable() override;
  void OnDisable() override;
  static void Describe(TypeDescriber<LocalizedText>& d);

 private:
  int token_ = 0;
};

}  // namespace velbrook::engine
