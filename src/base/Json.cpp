#include "base/Json.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/Error.h"
#include "base/Text.h"

// Converts to and from the parser's own tree.
struct JsonCodec {
  using Tree = nlohmann::ordered_json;

  static Json From(const Tree& tree) {
    if (tree.is_boolean()) return tree.get<bool>();
    if (tree.is_number_unsigned() && !std::in_range<std::int64_t>(tree.get<std::uint64_t>())) return tree.get<double>();
    if (tree.is_number_integer()) return tree.get<std::int64_t>();
    if (tree.is_number()) return tree.get<double>();
    if (tree.is_string()) return tree.get<std::string>();
    if (tree.is_null()) return nullptr;
    Json json = tree.is_array() ? Json::Array() : Json::Object();
    for (auto child = tree.begin(); child != tree.end(); ++child) {
      if (tree.is_array()) {
        json.Push(From(*child));
      } else {
        json.members().emplace_back(child.key(), From(*child));
      }
    }
    return json;
  }

  static Tree To(const Json& json) {
    return std::visit([](const auto& value) { return Convert(value); }, json.value);
  }

  static Tree Convert(const auto& scalar) { return scalar; }
  static Tree Convert(const std::monostate&) { return nullptr; }
  static Tree Convert(const Json::Items& items) {
    Tree tree = Tree::array();
    for (const Json& item : items) tree.push_back(To(item));
    return tree;
  }
  static Tree Convert(const Json::Members& members) {
    Tree tree = Tree::object();
    for (const auto& [name, member] : members) tree[name] = To(member);
    return tree;
  }

  static std::string Write(const Json& json, int indent) {
    return To(json).dump(indent, ' ', false, Tree::error_handler_t::replace);
  }
};

namespace {

const Json& Absent() {
  static const Json absent;
  return absent;
}

// Names only the kind that was found: a value may be a secret, and errors are logged.
[[noreturn]] void ThrowWrongKind(const Json& json, std::string_view expected) {
  const char* found = !json.exists()    ? "nothing"
                      : json.IsNull()   ? "null"
                      : json.IsBool()   ? "a flag"
                      : json.IsNumber() ? "a number"
                      : json.IsText()   ? "a text"
                      : json.IsArray()  ? "an array"
                                        : "an object";
  throw Error("expected {}, found {}", expected, found);
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) : value(nullptr) {}
Json::Json(bool flag) : value(flag) {}
Json::Json(std::int64_t number) : value(number) {}
// By way of its shortest text, so that 0.1f is written as 0.1.
Json::Json(float number) : value(Text::Parse<double>(fmt::to_string(number)).value_or(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
  value = std::move(other.value);
  return *this;
}

Json Json::Array(Items items) {
  Json json;
  json.value = std::move(items);
  return json;
}

Json Json::Object(Members members) {
  Json json;
  json.value = std::move(members);
  return json;
}

Json Json::Parse(std::string_view text) {
  const auto limitDepth = [](int depth, auto, auto&) {
    constexpr int kDeepest = 64;
    if (depth > kDeepest) throw Error("JSON nested more than {} deep", kDeepest);
    return true;
  };
  try {
    return JsonCodec::From(JsonCodec::Tree::parse(text, limitDepth));
  } catch (const JsonCodec::Tree::parse_error& error) {
    const std::string_view read = text.substr(0, error.byte - 1);
    throw Error("invalid JSON at line {}, column {}", Text::LineAt(text, read.size()), read.size() - read.rfind('\n'));
  } catch (const JsonCodec::Tree::out_of_range&) {
    throw Error("invalid JSON: a number is out of range");
  }
}

Json Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const Error&) {
    return {};
  }
}

std::string Json::Compact() const { return JsonCodec::Write(*this, -1); }
std::string Json::Indented() const { return JsonCodec::Write(*this, 2); }

bool Json::exists() const { return !std::holds_alternative<std::monostate>(value); }
bool Json::IsNull() const { return std::holds_alternative<std::nullptr_t>(value); }
bool Json::IsBool() const { return std::holds_alternative<bool>(value); }
bool Json::IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
bool Json::IsText() const { return std::holds_alternative<std::string>(value); }
bool Json::IsArray() const { return std::holds_alternative<Items>(value); }
bool Json::IsObject() const { return std::holds_alternative<Members>(value); }

template <class Kind>
const Kind& Json::Require(std::string_view kind) const {
  if (const Kind* held = std::get_if<Kind>(&value)) return *held;
  ThrowWrongKind(*this, kind);
}

std::string Json::AsText() const {
  if (!exists()) ThrowWrongKind(*this, "a value");
  return IsText() ? std::get<std::string>(value) : IsNull() ? "" : Compact();
}

std::int64_t Json::AsInt64() const {
  if (IsInteger()) return std::get<std::int64_t>(value);
  if (IsText()) {
    if (const auto number = Text::Parse<std::int64_t>(AsText())) return *number;
  } else if (IsNumber() && std::abs(AsDouble()) < 0x1p63) {
    return std::llrint(AsDouble());
  }
  ThrowWrongKind(*this, "an integer");
}

int Json::AsInt() const {
  const std::int64_t number = AsInt64();
  if (!std::in_range<int>(number)) throw Error("the integer {} is out of range", number);
  return static_cast<int>(number);
}

double Json::AsDouble() const {
  if (IsInteger()) return static_cast<double>(AsInt64());
  if (IsText()) {
    if (const auto number = Text::Parse<double>(AsText()); number && std::isfinite(*number)) return *number;
  }
  return Require<double>("a number");
}

float Json::AsFloat() const { return static_cast<float>(AsDouble()); }

bool Json::AsBool() const {
  if (IsNumber()) return AsDouble() != 0;
  if (IsText() && strcasecmp(AsText().c_str(), "true") == 0) return true;
  if (IsText() && strcasecmp(AsText().c_str(), "false") == 0) return false;
  return Require<bool>("a flag");
}

std::string Json::TextOr(std::string_view fallback) const {
  return exists() && !IsNull() ? AsText() : std::string(fallback);
}
int Json::IntOr(int fallback) const { return exists() && !IsNull() ? AsInt() : fallback; }
float Json::FloatOr(float fallback) const { return exists() && !IsNull() ? AsFloat() : fallback; }
bool Json::BoolOr(bool fallback) const { return exists() && !IsNull() ? AsBool() : fallback; }

const Json::Items& Json::items() const { return Require<Items>("an array"); }
const Json::Members& Json::members() const { return Require<Members>("an object"); }
Json::Items& Json::items() { return const_cast<Items&>(std::as_const(*this).items()); }
Json::Members& Json::members() { return const_cast<Members&>(std::as_const(*this).members()); }
std::size_t Json::size() const { return IsArray() ? items().size() : IsObject() ? members().size() : 0; }

const Json& Json::operator[](std::string_view name) const {
  for (const auto& [key, member] : members()) {
    if (key == name) return member;
  }
  return Absent();
}

const Json& Json::operator[](std::size_t index) const {
  if (index >= items().size()) throw Error("no item {} in an array of {}", index, size());
  return items()[index];
}

bool Json::Has(std::string_view name) const { return IsObject() && (*this)[name].exists(); }

const Json& Json::Path(std::string_view path) const {
  if (path.starts_with('/')) path.remove_prefix(1);
  if (path.empty()) return *this;
  const std::string_view step = path.substr(0, path.find('/')), rest = path.substr(step.size());
  if (IsObject()) return (*this)[step].Path(rest);
  const auto index = Text::Parse<std::size_t>(step);
  return index && *index < size() ? items()[*index].Path(rest) : Absent();
}

Json& Json::Set(std::string_view name, Json member) {
  Edit(name) = std::move(member);
  return *this;
}

Json& Json::Push(Json item) {
  if (!exists()) value = Items();
  items().push_back(std::move(item));
  return *this;
}

Json& Json::Edit(std::string_view name) {
  if (!exists()) value = Members();
  for (auto& [key, member] : members()) {
    if (key == name) return member;
  }
  return members().emplace_back(name, Json()).second;
}

void Json::Erase(std::string_view name) {
  std::erase_if(members(), [&](const auto& member) { return member.first == name; });
}

bool Json::operator==(const Json& other) const {
  if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
  if (!IsObject() || !other.IsObject()) return value == other.value;
  return size() == other.size() &&
         std::ranges::all_of(members(), [&](const auto& member) { return other[member.first] == member.second; });
}
