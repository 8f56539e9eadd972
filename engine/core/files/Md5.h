/*
 * Computes the MD5 digest of a byte string, raw or as hex text made from it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velbrook::engine {

class Md5 {
 public:
  using Bytes = std::array<uint8_t, 16>;

  static Bytes Digest(std::string_view data);
  // 32 lower-case hex digits.
  static std::string Hex(std::string_view data);
};

}  // namespace velbrook::engine
