#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"

// The odd forms of the save and of the server's replies. The readers never throw: one bad value is not worth a
// player's progress.
namespace SaveValues {

inline bool IsGiven(const Json& value) { return value.exists() && !value.IsNull(); }

// From a number or a text that spells one.
int IntOr(const Json& value, int fallback);
std::int64_t Int64Or(const Json& value, std::int64_t fallback);
bool BoolOr(const Json& value, bool fallback);

// An object's members; none for [], which stands for an empty object. Any other kind throws.
const Json::Members& MembersOf(const Json& object);

// An empty text is written as null.
Json TextOrNull(const std::string& text);

// "3,7". Reading skips the parts that are no integers.
std::string Concat(const std::vector<int>& values);
std::vector<int> SplitInts(const Json& commaList);
// [3, "7"], likewise.
std::vector<int> ReadInts(const Json& array);

}  // namespace SaveValues
