#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object/Object.h"
#include "engine/core/object/Value.h"
#include "engine/core/reflection/JsonFwd.h"

namespace velbrook::engine {

class Component;
class GameObject;
class Asset;
struct TypeInfo;
class LoadContext;

// Names of an enumeration's members, for reading and writing them by name.
struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int64_t>> members;
  const std::string* NameOf(int64_t value) const;
  const int64_t* ValueOf(std::string_view memberName) const;
};

// Maps originals to their copies while an object tree is instantiated.
class RemapTable {
 public:
  void Add(ObjectId original, Object* copy) { map_[Key(original)] = copy; }
  Object* Find(ObjectId original) const {
    auto it = map_.find(Key(original));
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  static uint64_t Key(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }
  std::unordered_map<uint64_t, Object*> map_;
};

struct SaveContext {
  // Where references are written as paths, this is the root they are relative to.
  const GameObject* root = nullptr;
};

struct FieldInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<void(void* obj, const Json& json, LoadContext& ctx)> read;
  std::function<Json(const void* obj, SaveContext& ctx)> write;
  std::function<void(const void* src, void* dst)> copy;
  std::function<void(void* obj, const RemapTable& table)> remap;
};

struct MethodInfo {
  std::string name;
  ValueKind param = ValueKind::None;
  // For an Object parameter: the accepted type. For an enumeration: its names.
  const TypeInfo* objectType = nullptr;
  const EnumInfo* enumInfo = nullptr;
  std::function<void(void* obj, const Value& arg)> invoke;
};

enum class TypeKind { Record, Component, Asset, Object, Interface };

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  TypeKind kind = TypeKind::Record;
  std::vector<const TypeInfo*> bases;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  int executionOrder = 0;
  uint32_t hookMask = 0;

  // Components: add one of this kind to an object. Assets: make an empty one.
  std::function<Component*(GameObject&)> addComponent;
  std::function<std::shared_ptr<Asset>()> createAsset;
  // Records: a fresh value on the heap, for generic reading.
  std::function<std::shared_ptr<void>()> createRecord;
  // From an object of any kind to the address the field accessors expect, or null when the
  // object is not of this type.
  std::function<void*(Object*)> castObject;

  const FieldInfo* FindField(std::string_view fieldName) const;
  // With ValueKind::None as `param`, any overload of that name is found (the first declared).
  const MethodInfo* FindMethod(std::string_view methodName) const;
  const MethodInfo* FindMethod(std::string_view methodName, ValueKind param) const;
  bool IsA(const TypeInfo& other) const;
  bool IsInstance(Object* object) const { return castObject && castObject(object) != nullptr; }
};

// Reading context: where errors are reported and references wait to be resolved.
class LoadContext {
 public:
  explicit LoadContext(std::string file);

  // Reports "FILE: OBJECT PATH: FIELD: message" as an error line.
  void Error(std::string_view message);
  void ErrorAt(const std::string& objectPath, const std::string& fieldPath,
               std::string_view message);
  int errorCount() const { return errorCount_; }
  const std::vector<std::string>& errors() const { return errors_; }

  const std::string& file() const { return file_; }
  void SetObjectPath(std::string path) { objectPath_ = std::move(path); }
  const std::string& objectPath() const { return objectPath_; }
  std::string FieldPath() const;
  void PushField(std::string name) { fieldStack_.push_back(std::move(name)); }
  void PopField() { fieldStack_.pop_back(); }

  // The object whose field is being read; relative references start from it.
  GameObject* holder = nullptr;
  // When set, errors are counted but not logged (tolerant readers).
  bool quiet = false;

  // A reference waits until every object of the tree exists. `assign` receives the object the
  // path names (and component, when the text names a type) and returns an error text, or empty.
  using Assign = std::function<std::string(Object* target)>;
  struct Deferred {
    std::string text;
    const TypeInfo* wanted;
    GameObject* holder;
    std::string objectPath;
    std::string fieldPath;
    Assign assign;
  };
  void DeferRef(std::string text, const TypeInfo* wanted, Assign assign);
  std::vector<Deferred>& deferred() { return deferred_; }

 private:
  std::string file_;
  std::string objectPath_;
  std::vector<std::string> fieldStack_;
  std::vector<Deferred> deferred_;
  std::vector<std::string> errors_;
  int errorCount_ = 0;
};

// RAII scope for a field name in error messages.
class FieldScope {
 public:
  FieldScope(LoadContext& ctx, std::string name) : ctx_(ctx) { ctx_.PushField(std::move(name)); }
  ~FieldScope() { ctx_.PopField(); }
  FieldScope(const FieldScope&) = delete;
  FieldScope& operator=(const FieldScope&) = delete;

 private:
  LoadContext& ctx_;
};

}  // namespace velbrook::engine

namespace velbrook::engine {
// The description of T, built on first use. Defined in TypeRegistry.h.
template <class T>
const TypeInfo& TypeOf();
}  // namespace velbrook::engine
