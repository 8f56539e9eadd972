#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velbrook::hoistling::tools {

// A bad effect description. The message always starts with the effect's name.
class EffectError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the parameters of one effect (or one layer of it) with range checks, and remembers
// which keys were read so that a misspelt or misplaced key is reported instead of ignored.
class EffectParams {
 public:
  EffectParams(std::string label, const nlohmann::json& object);

  const std::string& label() const { return labelText; }

  double Number(std::string_view key, double fallback, double min, double max);
  double RequiredNumber(std::string_view key, double min, double max);
  int Integer(std::string_view key, int fallback, int min, int max);
  uint64_t Seed(std::string_view key, uint64_t fallback);
  bool Flag(std::string_view key, bool fallback);
  std::string RequiredString(std::string_view key);
  std::string Choice(std::string_view key, std::string_view fallback,
                     std::initializer_list<std::string_view> options);
  // Semitone offsets; JSON null is a rest. Empty when the key is absent.
  std::vector<std::optional<int>> Notes(std::string_view key);
  // Objects of a list such as "layers"; empty when the key is absent.
  std::vector<const nlohmann::json*> Objects(std::string_view key);
  bool Has(std::string_view key) const;
  void Ignore(std::string_view key);

  void RequireAllUsed(std::string_view kind) const;
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  const nlohmann::json* Find(std::string_view key);

  std::string labelText;
  const nlohmann::json& object;
  std::set<std::string, std::less<>> used;
};

}  // namespace velbrook::hoistling::tools
