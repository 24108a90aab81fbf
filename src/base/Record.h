/*
 * Converts records to and from JSON through one Members method that serves both directions.
 * ReadJson and ToJson pass a RecordIO to Members, which calls them again for each member, so
 * nested records and lists recurse down to plain values. The branch for a type is chosen at
 * compile time.
 */
#pragma once

#include <memory>

#include "base/Error.h"
#include "base/Json.h"

// Plain records go to and from JSON by listing their members once:
//
//   void Members(RecordIO& io) { io("id", id)("title", title)("cells", cells); }
//
// A member is a flag, number, enum, text, Json, record, or a vector or shared_ptr of these. One that is absent or
// null in the JSON keeps its default.
class RecordIO;

template <class T>
void ReadJson(const Json& json, T& value);
// Must be declared ahead of RecordIO: for a type such as int, argument-dependent lookup would not
// find a later declaration.
template <class T>
Json ToJson(const T& value);

class RecordIO {
public:
  static RecordIO Reading(const Json& json) { return {&json, nullptr}; }
  static RecordIO Writing(Json& json) { return {nullptr, &json}; }

  bool reading() const { return source != nullptr; }

  template <class T>
  RecordIO& operator()(std::string_view name, T& member) {
    if (!reading()) {
      target->Set(name, ToJson(member));
    } else if (const Json& json = (*source)[name]; json.exists() && !json.IsNull()) {
      try {
        ReadJson(json, member);
      } catch (const Error& error) {
        // Each level puts its name in front, so a bad "id" inside "cell" reads "cell: id: ...".
        throw Error("{}: {}", name, error.what());
      }
    }
    return *this;
  }

private:
  RecordIO(const Json* from, Json* to) : source(from), target(to) {}

  const Json* source;
  Json* target;
};

template <class T>
concept RecordType = requires(T& record, RecordIO& io) { record.Members(io); };

template <class T>
void ReadJson(const Json& json, T& value) {
  // Order matters: bool and std::int64_t are integral too, and in the later integral branch the
  // one would lose its reading of "true" and the other its range beyond int.
  if constexpr (RecordType<T>) {
    RecordIO io = RecordIO::Reading(json);
    value.Members(io);
  } else if constexpr (std::same_as<T, Json>) {
    value = json;
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsText();
  } else if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::same_as<T, std::int64_t>) {
    value = json.AsInt64();
  } else if constexpr (std::floating_point<T>) {
    value = static_cast<T>(json.AsDouble());
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    value = static_cast<T>(json.AsInt());
  } else if constexpr (requires { typename T::element_type; }) {
    // The pointee may be const, so it is filled as a mutable object first and then handed over.
    auto made = std::make_shared<std::remove_const_t<typename T::element_type>>();
    ReadJson(json, *made);
    value = std::move(made);
  } else {
    // The list is replaced, not appended to.
    value.clear();
    for (const Json& item : json.items()) ReadJson(item, value.emplace_back());
  }
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (RecordType<T>) {
    Json json = Json::Object();
    RecordIO io = RecordIO::Writing(json);
    const_cast<T&>(value).Members(io);  // Writing only reads the members.
    return json;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (requires { typename T::element_type; }) {
    // A null pointer is written as null, which reading skips, so the member keeps its default.
    return value ? ToJson(*value) : Json(nullptr);
  } else if constexpr (std::convertible_to<T, Json>) {
    return value;
  } else {
    Json json = Json::Array();
    for (const auto& item : value) json.Push(ToJson(item));
    return json;
  }
}
