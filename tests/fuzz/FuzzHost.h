#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/reflection/Json.h"

namespace velbrook::fuzz {

// What every target shares: one engine for the whole run (the loaders need its types and
// project), a scratch folder for inputs that are read from files, and quiet info output.
class FuzzHost {
 public:
  static FuzzHost& Get();

  const std::string& scratch() const { return scratch_; }
  // Writes the input to scratch/relative (folders are made) and returns the full path.
  std::string WriteScratch(const std::string& relative, std::string_view data) const;

 private:
  FuzzHost();
  std::string scratch_;
};

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The input as JSON, or nothing when it does not parse.
std::optional<engine::Json> ParseInput(const uint8_t* data, size_t size);

}  // namespace velbrook::fuzz
