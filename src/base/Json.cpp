/*
 * Holds a JSON value as a variant and reads, edits, compares and writes it. Text comes in through
 * JsonBuilder, which the parser calls for each piece it reads, and goes out through JsonCodec,
 * which copies the value into the parser's tree and dumps that. A value may also be absent, which
 * is not the same as null: lookups answer it for a missing member, and the editing methods turn it
 * into an array or object on first use. The As methods convert between kinds where the meaning is
 * plain and throw otherwise.
 */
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

  static Tree To(const Json& json) {
    return std::visit([](const auto& value) { return Convert(value); }, json.value);
  }

  // Takes the flags, numbers, texts and null; for the other kinds the overloads below match as
  // well and win, not being templates.
  static Tree Convert(const auto& scalar) { return scalar; }
  // JSON has no word for an absent value, so it is written as null.
  static Tree Convert(const std::monostate&) { return nullptr; }
  static Tree Convert(const Json::Items& items) {
    // Made an array at once, so that an empty one is written as [] and not as null.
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
    // Bytes that are not UTF-8 are replaced instead of making dump throw. An indent of -1 puts
    // everything on one line.
    return To(json).dump(indent, ' ', false, Tree::error_handler_t::replace);
  }
};

// Builds a Json as the parser reads, with no tree of the parser's own in between. A name given twice keeps its first
// place and its last value.
class JsonBuilder {
public:
  using Tree = JsonCodec::Tree;

  // The text is viewed, not copied, and must outlive the builder, which counts lines in it when
  // parsing fails.
  explicit JsonBuilder(std::string_view text) : text(text) {}

  Json Take() { return std::move(root); }

  // The answer true, here and in the other callbacks, tells the parser to go on.
  bool null() { return Place(nullptr); }
  bool boolean(bool flag) { return Place(flag); }
  bool number_integer(Tree::number_integer_t number) { return Place(static_cast<std::int64_t>(number)); }
  bool number_unsigned(Tree::number_unsigned_t number) {
    // 9223372036854775807 still fits an integer; 9223372036854775808 becomes a double and may lose
    // its last digits when larger still.
    return std::in_range<std::int64_t>(number) ? Place(static_cast<std::int64_t>(number))
                                               : Place(static_cast<double>(number));
  }
  bool number_float(Tree::number_float_t number, const std::string&) { return Place(number); }
  bool string(std::string& text) { return Place(std::move(text)); }
  bool binary(Tree::binary_t&) { return false; }  // JSON text holds none.

  bool start_object(std::size_t) { return Open(Json::Object()); }
  bool key(std::string& name) {
    CheckDepth();
    Json::Members& members = open.back()->members();
    const auto found = std::ranges::find(members, name, &Json::Members::value_type::first);
    // The member is made before its value is read, and slot points to it until then. In
    // {"a":1,"b":2,"a":3} the second "a" finds the first, whose 1 is overwritten by 3.
    slot = found != members.end() ? &found->second : &members.emplace_back(std::move(name), Json()).second;
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Json::Array()); }
  bool end_array() { return Close(); }

  // Both ways out throw, so a failed parse never returns to the caller of sax_parse.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    if (dynamic_cast<const nlohmann::detail::out_of_range*>(&error))
      throw Error("invalid JSON: a number is out of range");
    const auto* parsing = dynamic_cast<const nlohmann::detail::parse_error*>(&error);
    const std::string_view read = text.substr(0, parsing && parsing->byte > 0 ? parsing->byte - 1 : 0);
    // The column counts from the last line break: after "[1,\n2 " six bytes are read and the break
    // is at 3, giving column 3. With no break, rfind answers npos, and the subtraction wraps round
    // to the size plus one.
    throw Error("invalid JSON at line {}, column {}", Text::LineAt(text, read.size()), read.size() - read.rfind('\n'));
  }

private:
  // Also bounds how deep the recursive walks, such as JsonCodec::To, go on a parsed value.
  static constexpr std::size_t kDeepest = 64;

  // Nothing is read inside more than that many arrays and objects, so the deepest may only be empty.
  void CheckDepth() const {
    // With 64 open, a 65th may still be opened; the first name or value inside it throws.
    if (open.size() > kDeepest) throw Error("JSON nested more than {} deep", kDeepest);
  }

  // Where the next value goes: the root, an array's new item, or the member whose name was just read.
  Json& Next() {
    CheckDepth();
    if (open.empty()) return root;
    // Emptied as it is used, so that the items of an array placed in this member go to the array
    // and not to the member again.
    if (Json* member = std::exchange(slot, nullptr)) return *member;
    return open.back()->items().emplace_back();
  }
  bool Place(Json value) {
    Next() = std::move(value);
    return true;
  }
  bool Open(Json container) {
    // The container is put in its place first, because open must hold the address of the placed
    // one, not of the argument.
    Json& placed = Next();
    placed = std::move(container);
    open.push_back(&placed);
    return true;
  }
  bool Close() {
    open.pop_back();
    return true;
  }

  std::string_view text;
  Json root;
  // The arrays and objects being read, innermost last. Each lies in the one before it, which grows only once it is
  // the innermost again, so the addresses hold.
  std::vector<Json*> open;
  // Set only between a member's name and its value.
  Json* slot = nullptr;
};

namespace {

// One shared value that outlives every call, so lookups that find nothing can still answer a
// reference.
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
// Without this overload a literal would become a flag, since C++ prefers turning a pointer into a
// bool to building a string class.
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the value by copy or move first makes it possible to assign a part of this value to the
// whole, as in json = json["a"]: the part is out before the old contents go.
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
  JsonBuilder builder(text);
  JsonCodec::Tree::sax_parse(text, &builder);
  return builder.Take();
}

// An absent result means the text was bad; the text "null" gives a value that exists.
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

// Answers the held value only if it is exactly of this kind; conversions are up to the callers.
template <class Kind>
const Kind& Json::Require(std::string_view kind) const {
  if (const Kind* held = std::get_if<Kind>(&value)) return *held;
  ThrowWrongKind(*this, kind);
}

std::string Json::AsText() const {
  if (!exists()) ThrowWrongKind(*this, "a value");
  // A text comes without quotes and null as an empty text; the rest comes as JSON, such as 5 or
  // [1,2].
  return IsText() ? std::get<std::string>(value) : IsNull() ? "" : Compact();
}

std::int64_t Json::AsInt64() const {
  if (IsInteger()) return std::get<std::int64_t>(value);
  if (IsText()) {
    if (const auto number = Text::Parse<std::int64_t>(AsText())) return *number;
  } else if (IsNumber() && std::abs(AsDouble()) < 0x1p63) {
    // Rounds to the nearest, and halves to even by default: 2.6 gives 3 and 2.5 gives 2. The bound
    // above keeps llrint within its range and turns away NaN, which fails every comparison.
    return std::llrint(AsDouble());
  }
  ThrowWrongKind(*this, "an integer");
}

int Json::AsInt() const {
  const std::int64_t number = AsInt64();
  // 2147483648 throws here instead of wrapping to a negative number.
  if (!std::in_range<int>(number)) throw Error("the integer {} is out of range", number);
  return static_cast<int>(number);
}

double Json::AsDouble() const {
  if (IsInteger()) return static_cast<double>(AsInt64());
  if (IsText()) {
    // Texts for infinity or NaN are not taken, and end in the error below like any text that is no
    // number.
    if (const auto number = Text::Parse<double>(AsText()); number && std::isfinite(*number)) return *number;
  }
  return Require<double>("a number");
}

float Json::AsFloat() const { return static_cast<float>(AsDouble()); }

// Any number but 0 is true. Of the texts only "true" and "false" count, in any case, so the text
// "1" throws.
bool Json::AsBool() const {
  if (IsNumber()) return AsDouble() != 0;
  if (IsText() && strcasecmp(AsText().c_str(), "true") == 0) return true;
  if (IsText() && strcasecmp(AsText().c_str(), "false") == 0) return false;
  return Require<bool>("a flag");
}

// The fallback stands in for absent and null alone, here and in the three below; a value of the
// wrong kind still throws.
std::string Json::TextOr(std::string_view fallback) const {
  return exists() && !IsNull() ? AsText() : std::string(fallback);
}
int Json::IntOr(int fallback) const { return exists() && !IsNull() ? AsInt() : fallback; }
float Json::FloatOr(float fallback) const { return exists() && !IsNull() ? AsFloat() : fallback; }
bool Json::BoolOr(bool fallback) const { return exists() && !IsNull() ? AsBool() : fallback; }

const Json::Items& Json::items() const { return Require<Items>("an array"); }
const Json::Members& Json::members() const { return Require<Members>("an object"); }
// Casting const away is sound because this object is not const; the kind is checked in one place.
Json::Items& Json::items() { return const_cast<Items&>(std::as_const(*this).items()); }
Json::Members& Json::members() { return const_cast<Members&>(std::as_const(*this).members()); }
// 0 for a text or number too, which Path relies on to refuse an index into them.
std::size_t Json::size() const { return IsArray() ? items().size() : IsObject() ? members().size() : 0; }

// A missing name gives an absent value, but looking inside that throws: json["a"]["b"] needs "a"
// to be an object. Path has no such need.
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

// A member that holds null counts as there.
bool Json::Has(std::string_view name) const { return IsObject() && (*this)[name].exists(); }

const Json& Json::Path(std::string_view path) const {
  if (path.starts_with('/')) path.remove_prefix(1);
  if (path.empty()) return *this;
  // For "/a/1/b" the step is "a" and the rest "/1/b", whose slash the next call removes. In an
  // object a step of digits is a name; elsewhere it has to be an index.
  const std::string_view step = path.substr(0, path.find('/')), rest = path.substr(step.size());
  if (IsObject()) return (*this)[step].Path(rest);
  const auto index = Text::Parse<std::size_t>(step);
  return index && *index < size() ? items()[*index].Path(rest) : Absent();
}

Json& Json::Set(std::string_view name, Json member) {
  Edit(name) = std::move(member);
  return *this;
}

// An absent value becomes an array; any other kind throws.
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
  // The new member is absent until the caller assigns it: Has denies it, yet it would be written
  // as null. The reference holds until members are added or removed.
  return members().emplace_back(name, Json()).second;
}

// A name that is not there is no error, but a value that is not an object throws.
void Json::Erase(std::string_view name) {
  std::erase_if(members(), [&](const auto& member) { return member.first == name; });
}

bool Json::operator==(const Json& other) const {
  // 1 equals 1.0, though the variant holds them as different kinds.
  if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
  if (!IsObject() || !other.IsObject()) return value == other.value;
  // Members may come in any order. A name the other lacks gives an absent value, which equals no
  // value that exists.
  return size() == other.size() &&
         std::ranges::all_of(members(), [&](const auto& member) { return other[member.first] == member.second; });
}
