#pragma once

#include "base/Json.h"
#include "base/Text.h"

// The items of an array that may be absent or null.
inline const Json::Items& ItemsOrNone(const Json& array) {
  static const Json::Items none;
  return array.exists() && !array.IsNull() ? array.items() : none;
}

// The integer that the value's text spells; 0 if it spells none.
inline int IntOrZero(const Json& value) { return Text::Parse<int>(value.TextOr("")).value_or(0); }
