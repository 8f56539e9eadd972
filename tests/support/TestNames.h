#pragma once

#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

namespace velbrook::test {

// Parameterised cases are named from these, so that a failing case can be re-run by a name that
// stays the same from one listing to the next; gtest allows only letters, digits and underscores.

// "top right corner, pivot there" -> "top_right_corner_pivot_there".
inline std::string NameFromText(std::string_view text) {
  std::string name;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  if (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

// -3.1415925f -> "minus3_1415925": the shortest digits that read back as the same float, so
// two different values never share a name.
inline std::string NameFromNumber(float value) {
  char digits[64];
  const char* end =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr;
  std::string name;
  for (const char* c = digits; c != end; ++c) {
    if (*c == '-') {
      name += "minus";
    } else if (*c == '.') {
      name += '_';
    } else {
      name += *c;
    }
  }
  return name;
}

}  // namespace velbrook::test
