#pragma once

#include <functional>
#include <string>

namespace velbrook::engine {

// Checks all content the way the game reads it. Every problem is an error line naming the
// file, the object path and the field; the result is the number of such lines.
class Validator {
 public:
  // Other facilities add checks of their own content (locale tables, timelines ...) from their
  // folder's module; registering a name again replaces its check.
  static void Register(std::string name, std::function<void()> check);
  // Needs a running engine.
  static int ValidateAll();

 private:
  static void ValidateScenes();
  static void ValidatePrefabs();
  static void ValidateAssets();
  static void ValidateRepeatedKeys();
};

}  // namespace velbrook::engine
