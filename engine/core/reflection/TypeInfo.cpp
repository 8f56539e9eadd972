/*
 * Answers lookups on type descriptions and keeps the record of a load. The lookups walk short
 * vectors in declaration order and return a pointer to the first match, or null, so a result lasts
 * only while that vector is unchanged. During a load, errors and waiting references both capture
 * the object path and field path of that moment, because the reader has moved on by the time they
 * are used.
 */
#include "engine/core/reflection/TypeInfo.h"

#include <fmt/format.h>

#include "engine/core/files/Log.h"

namespace velbrook::engine {

const std::string* EnumInfo::NameOf(int64_t value) const {
  for (const auto& [n, v] : members) {
    if (v == value) return &n;
  }
  return nullptr;
}

const int64_t* EnumInfo::ValueOf(std::string_view memberName) const {
  for (const auto& [n, v] : members) {
    if (n == memberName) return &v;
  }
  return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const FieldInfo& f : fields) {
    if (f.name == fieldName) return &f;
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
  for (const MethodInfo& m : methods) {
    if (m.name == methodName) return &m;
  }
  return nullptr;
}

// The kind must match exactly, so None finds only a method described without a parameter.
const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, ValueKind param) const {
  for (const MethodInfo& m : methods) {
    if (m.name == methodName && m.param == param) return &m;
  }
  return nullptr;
}

// Compares addresses, which works because the registry keeps one TypeInfo per type, then searches
// the bases depth first.
bool TypeInfo::IsA(const TypeInfo& other) const {
  if (this == &other) return true;
  for (const TypeInfo* b : bases) {
    if (b->IsA(other)) return true;
  }
  return false;
}

LoadContext::LoadContext(std::string file) : file_(std::move(file)) {}

std::string LoadContext::FieldPath() const {
  std::string path;
  // Parts are joined without a separator, so each pushed part must bring its own punctuation.
  for (const std::string& part : fieldStack_) path += part;
  return path;
}

void LoadContext::Error(std::string_view message) {
  ErrorAt(objectPath_, FieldPath(), message);
}

void LoadContext::ErrorAt(const std::string& objectPath, const std::string& field,
                          std::string_view message) {
  std::string line = file_;
  if (!objectPath.empty()) line += ": " + objectPath;
  if (!field.empty()) line += ": " + field;
  line += ": ";
  line += message;
  ++errorCount_;
  errors_.push_back(line);
  // Quiet contexts still count and store the error; only the log line is dropped.
  if (!quiet) Log::Error(line);
}

void LoadContext::DeferRef(std::string text, const TypeInfo* wanted, Assign assign) {
  deferred_.push_back(
      {std::move(text), wanted, holder, objectPath_, FieldPath(), std::move(assign)});
}

}  // namespace velbrook::engine
