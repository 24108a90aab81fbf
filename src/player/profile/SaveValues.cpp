/*
 * Turns loosely typed JSON values into plain ones and back, with a fallback or a skip where a
 * value does not fit. The integer readers go through text, so 7 and "7" read alike.
 */
#include "player/profile/SaveValues.h"

#include <fmt/ranges.h>

#include "base/Error.h"
#include "base/Text.h"

int SaveValues::IntOr(const Json& value, int fallback) { return Text::Parse<int>(value.TextOr("")).value_or(fallback); }

std::int64_t SaveValues::Int64Or(const Json& value, std::int64_t fallback) {
  return Text::Parse<std::int64_t>(value.TextOr("")).value_or(fallback);
}

bool SaveValues::BoolOr(const Json& value, bool fallback) {
  // Json's own BoolOr may throw in spite of its fallback; that case ends in the fallback too.
  try {
    return value.BoolOr(fallback);
  } catch (const Error&) {
    return fallback;
  }
}

const Json::Members& SaveValues::MembersOf(const Json& object) {
  // Static, because the function returns a reference that must outlive the call.
  static const Json::Members kNone;
  return object.IsArray() && object.size() == 0 ? kNone : object.members();
}

Json SaveValues::TextOrNull(const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); }

std::string SaveValues::Concat(const std::vector<int>& values) { return fmt::to_string(fmt::join(values, ",")); }

std::vector<int> SaveValues::SplitInts(const Json& commaList) {
  // The text "3,x,7" gives 3 and 7.
  return ReadInts(Json::ArrayOf(Text::Split(commaList.TextOr(""), ",")));
}

std::vector<int> SaveValues::ReadInts(const Json& array) {
  std::vector<int> values;
  if (!array.IsArray()) return values;
  for (const Json& item : array.items()) {
    if (const auto value = Text::Parse<int>(item.AsText())) values.push_back(*value);
  }
  return values;
}
