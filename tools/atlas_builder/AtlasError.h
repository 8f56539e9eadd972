#pragma once

#include <stdexcept>
#include <string>

namespace velbrook::tools {

// Every failure the atlas builder reports; the message names the offending file.
class AtlasError : public std::runtime_error {
 public:
  explicit AtlasError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace velbrook::tools
