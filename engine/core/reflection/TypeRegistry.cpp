/*
 * Keeps the table of described types and its index by name. The type index owns the descriptions,
 * while the name index merely points at them, so renaming touches the name index alone.
 */
#include "engine/core/reflection/TypeRegistry.h"

#include <cstdlib>

namespace velbrook::engine {

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

void TypeRegistry::Rename(TypeInfo& info, std::string name) {
  auto it = byName_.find(info.name);
  // Two types can share a short name; the entry is removed only if it points at this one.
  if (it != byName_.end() && it->second == &info) byName_.erase(it);
  info.name = std::move(name);
  byName_[info.name] = &info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> all;
  for (const auto& [k, v] : byType_) all.push_back(v.get());
  return all;
}

std::string TypeRegistry::ShortName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = status == 0 && demangled ? demangled : type.name();
  // The demangler allocates with malloc, so the buffer is freed here; free accepts null.
  std::free(demangled);
  // Drop namespaces, but not those inside template arguments.
  size_t angle = full.find('<');
  // For "a::B<c::D>" the search starts at '<' and goes backwards, giving "B<c::D>".
  size_t colon = full.rfind("::", angle == std::string::npos ? std::string::npos : angle);
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace velbrook::engine
