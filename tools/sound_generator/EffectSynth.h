#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace velbrook::hoistling::tools {

struct Effect {
  std::string name;
  bool loop = false;
  // Mono, kSampleRate, peak at -3 dBFS times the effect's volume.
  std::vector<float> samples;
};

// Renders one effect description. `label` names the effect in errors when it has no name.
// Throws EffectError for a bad description.
Effect RenderEffect(const nlohmann::json& description, std::string_view label);

// Renders every effect of a document {"effects": [...]}; names must be unique.
std::vector<Effect> RenderEffects(const nlohmann::json& document);

std::vector<std::string_view> KindNames();

}  // namespace velbrook::hoistling::tools
