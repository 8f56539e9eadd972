#include "engine/core/reflection/Json.h"

#include <fmt/format.h>

#include <unordered_map>
#include <utility>
#include <vector>

namespace velbrook::engine {
namespace {

// Reading, writing and destroying values recurse, so a deep text would overflow the stack.
constexpr int kMaxJsonDepth = 256;

size_t SkipComment(std::string_view text, size_t i) {
  if (i + 1 >= text.size()) return i;
  if (text[i + 1] == '/') {
    size_t end = text.find('\n', i);
    return end == std::string_view::npos ? text.size() : end;
  }
  if (text[i + 1] == '*') {
    size_t end = text.find("*/", i + 2);
    return end == std::string_view::npos ? text.size() : end + 1;
  }
  return i;
}

// The offset where nesting first goes beyond the limit, if it does.
std::optional<size_t> TooDeepAt(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    if (c == '/') i = SkipComment(text, i);
    if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    }
    if (c == ']' || c == '}') --depth;
  }
  return std::nullopt;
}

// Builds the document as nlohmann's own parser does, but finds a repeated key through an index
// once an object grows: the ordered map searches its keys one by one, so reading an object of
// n keys took n * n steps (a locale table of 10000 entries, most of a minute under ASan).
class DocumentBuilder {
 public:
  using Object = Json::object_t;

  DocumentBuilder(Json& root, std::vector<std::string>* repeated)
      : root_(root), repeated_(repeated) {}

  const std::string& error() const { return error_; }

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(Json::number_integer_t value) { return Add(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
  bool number_float(Json::number_float_t value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(Json::binary_t& value) { return Add(std::move(value)); }
  bool start_object(size_t) {
    open_.push_back({Place(Json::object()), {}, TakeKey()});
    return true;
  }
  bool key(std::string& name) {
    if (repeated_) lastKey_ = name;
    slot_ = &Member(open_.back(), std::move(name));
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(size_t) {
    open_.push_back({Place(Json::array()), {}, TakeKey()});
    return true;
  }
  bool end_array() { return Close(); }
  template <class Exception>
  bool parse_error(size_t, const std::string&, const Exception& e) {
    error_ = e.what();
    return false;
  }

 private:
  // Up to this many keys a search is cheaper than keeping an index.
  static constexpr size_t kIndexFrom = 16;

  struct Open {
    Json* value;
    std::unordered_map<std::string, size_t> index;
    // The key this object or array is the value of ("" at the top or inside an array).
    std::string key;
  };

  template <class Value>
  bool Add(Value&& value) {
    lastKey_.clear();
    Place(Json(std::forward<Value>(value)));
    return true;
  }

  // The key the value now starting belongs to; only kept while repeated keys are collected.
  std::string TakeKey() { return std::exchange(lastKey_, {}); }

  Json* Place(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& parent = *open_.back().value;
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    *slot_ = std::move(value);
    return slot_;
  }

  // A repeated key keeps its first place and takes the last value, as nlohmann's parser does.
  Json& Member(Open& open, std::string name) {
    auto& members = static_cast<Object::Container&>(open.value->get_ref<Object&>());
    if (members.size() < kIndexFrom) {
      for (auto& member : members)
        if (member.first == name) return Repeated(member);
    } else {
      if (open.index.empty())
        for (size_t i = 0; i < members.size(); ++i) open.index.emplace(members[i].first, i);
      auto [found, added] = open.index.emplace(name, members.size());
      if (!added) return Repeated(members[found->second]);
    }
    members.emplace_back(std::move(name), nullptr);
    return members.back().second;
  }

  template <class Member>
  Json& Repeated(Member& member) {
    if (!repeated_) return member.second;
    std::string path;
    for (const Open& open : open_)
      if (!open.key.empty()) path += open.key + "/";
    repeated_->push_back(path + member.first);
    return member.second;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  Json& root_;
  std::vector<std::string>* repeated_;
  std::string lastKey_;
  std::vector<Open> open_;
  Json* slot_ = nullptr;
  std::string error_;
};

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error,
                              std::vector<std::string>* repeatedKeys) {
  if (auto at = TooDeepAt(text)) {
    if (error)
      *error = fmt::format("nested more than {} levels deep at byte {}", kMaxJsonDepth, *at);
    return std::nullopt;
  }
  Json root;
  DocumentBuilder builder(root, repeatedKeys);
  // Not only syntax: a number beyond a double's range is an out_of_range error.
  if (Json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true))
    return root;
  if (error) *error = builder.error();
  return std::nullopt;
}

}  // namespace velbrook::engine
