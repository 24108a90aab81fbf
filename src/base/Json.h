#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A JSON value. Members keep their order, and an absent member differs from null.
// Reading a value as the wrong kind throws Error.
class Json {
public:
  using Items = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  // The absent value. It is written as null.
  Json();
  Json(std::nullptr_t);
  Json(bool flag);
  Json(std::int64_t number);
  template <std::integral Integer>
  Json(Integer number) : Json(static_cast<std::int64_t>(number)) {}
  Json(float number);
  Json(double number);
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Array(Items items = {});
  static Json Object(Members members = {});
  template <class Range>
  static Json ArrayOf(const Range& values) {
    return Array(Items(values.begin(), values.end()));
  }

  // Throws an Error that names the line and the column.
  static Json Parse(std::string_view text);
  // Absent if the text is not JSON.
  static Json TryParse(std::string_view text);
  std::string Compact() const;
  std::string Indented() const;

  bool exists() const;
  bool IsNull() const;
  bool IsBool() const;
  bool IsInteger() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsArray() const;
  bool IsObject() const;

  // Any value that exists has a text: a string's own, "" for null, else the compact form, so 3 equals "3".
  std::string AsText() const;
  // Numbers are also read from texts that spell them. A fraction rounds to the nearest integer.
  int AsInt() const;
  std::int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  // Also from "true" and "false" in any case, and from numbers.
  bool AsBool() const;

  // The same, but an absent or null value gives the fallback.
  std::string TextOr(std::string_view fallback) const;
  int IntOr(int fallback) const;
  float FloatOr(float fallback) const;
  bool BoolOr(bool fallback) const;

  const Items& items() const;
  const Members& members() const;
  Items& items();
  Members& members();
  // The number of items or members; 0 for other kinds.
  std::size_t size() const;

  // The object's member, which may be absent.
  const Json& operator[](std::string_view name) const;
  const Json& operator[](std::size_t index) const;
  bool Has(std::string_view name) const;
  // Follows a path such as "response/data/0". Never throws: whatever cannot be followed is absent.
  const Json& Path(std::string_view path) const;

  // Setting a member or pushing an item turns an absent value into an object or an array.
  Json& Set(std::string_view name, Json member);
  Json& Push(Json item);
  // The member, to be changed in place; added as absent if there is none.
  Json& Edit(std::string_view name);
  void Erase(std::string_view name);

  // Numbers compare by value, and objects regardless of order.
  bool operator==(const Json& other) const;

private:
  friend struct JsonCodec;
  template <class Kind>
  const Kind& Require(std::string_view kind) const;

  std::variant<std::monostate, std::nullptr_t, bool, std::int64_t, double, std::string, Items, Members> value;
};
