/*
 * Checks Md5 against fixed digests, both as lowercase hex text and as raw bytes.
 */
#include "engine/core/files/Md5.h"

#include <gtest/gtest.h>

namespace velbrook::engine {
namespace {

TEST(Md5Test, KnownVectors) {
  struct Case {
    std::string_view input;
    const char* hex;
  };
  // The row with the zero byte gives its length explicitly; a string_view made from the literal
  // alone would end at that byte and repeat the empty case.
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {std::string_view("\0", 1), "93b885adfe0da089cdf634904fd59f71"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hex);
    EXPECT_EQ(Md5::Hex(c.input), c.hex);
  }
}

TEST(Md5Test, DigestHoldsTheBytesOfTheHex) {
  Md5::Bytes expected = {0x9e, 0x10, 0x7d, 0x9d, 0x37, 0x2b, 0xb6, 0x82,
                         0x6b, 0xd8, 0x1d, 0x35, 0x42, 0xa4, 0x19, 0xd6};
  EXPECT_EQ(Md5::Digest("The quick brown fox jumps over the lazy dog"), expected);
}

}  // namespace
}  // namespace velbrook::engine
