#include "engine/core/files/Md5.h"

#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace velbrook::engine {
namespace {

// MD5 is missing only from a crypto library restricted to approved algorithms; no digest can be
// made up in its place.
[[noreturn]] void Unavailable() {
  std::fprintf(stderr, "Md5: the crypto library refused to compute an MD5 digest.\n");
  std::abort();
}

}  // namespace

Md5::Bytes Md5::Digest(std::string_view data) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                  &EVP_MD_CTX_free);
  Bytes digest{};
  unsigned int length = 0;
  if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(context.get(), data.data(), data.size()) != 1 ||
      EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1 || length != digest.size()) {
    Unavailable();
  }
  return digest;
}

std::string Md5::Hex(std::string_view data) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(32);
  for (uint8_t byte : Digest(data)) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

}  // namespace velbrook::engine
