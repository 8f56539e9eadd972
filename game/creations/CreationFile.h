#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/creations/CreationAttachments.h"

namespace velbrook::hoistling {

// The creation files in the persistent data folder. A file that cannot be used is kept aside as
// NAME.corrupt with a warning, so the next finished build does not overwrite the child's work
// unseen.
class CreationFile {
 public:
  static constexpr const char* kScrapFriend = "scrapfriend_creation.json";
  static constexpr const char* kIntercom = "intercom_creation.json";
  static constexpr const char* kSpaceShip = "spaceShip_creation.json";
  static constexpr const char* kStory = "story_creation.json";
  // The robot file names the base its first parts hang on by this name.
  static constexpr const char* kRootJoint = "RootJoint";

  static std::string Path(const std::string& fileName);
  // Atomic replace; false, with an error line naming the file, when it could not be written.
  static bool Save(const std::string& fileName, const CreationAttachments& record);
  // Nothing when there is no file or it cannot be used (then it is kept aside).
  static std::optional<CreationAttachments> Load(const std::string& fileName,
                                                 const std::vector<std::string>& needed);
  // Nothing, with `problem` naming the key, unless the text is a record whose `needed` arrays
  // are all present and at least as long as "attachedObjects". Any JSON number is read.
  static std::optional<CreationAttachments> Parse(std::string_view text,
                                                  const std::vector<std::string>& needed,
                                                  std::string& problem);
};

}  // namespace velbrook::hoistling
