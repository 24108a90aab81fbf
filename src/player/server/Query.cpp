/*
 * Collects a request's fields twice: in a form, in the order added, and in a map sorted by name,
 * which refuses a second field of one name.
 */
#include "player/server/Query.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Text.h"

namespace QVSAPI {

namespace {

template <class Pairs>
std::string QueryText(const Pairs& pairs) {
  std::vector<std::string> parts;
  parts.reserve(pairs.size());
  for (const auto& [name, value] : pairs) parts.push_back(fmt::format("{}={}", name, value));
  return "?" + Text::Join(parts, "&");
}

}  // namespace

void Query::Add(const std::string& name, std::string value) {
  value = Text::Replace(value, "&", "%26");
  // After both steps "a b&c" has become "ab%26c".
  std::erase_if(value, [](char c) { return c == ' ' || c == '\n' || c == '\r'; });
  // The map takes a copy of the value, which can then be moved into the form.
  if (dict.emplace(name, value).second) {
    form.fields.emplace_back(name, std::move(value));
  } else {
    Log::Info("{} is already in query!", name);
  }
}

std::string Query::GetString() const { return QueryText(form.fields); }

std::string Tools::DictionaryToQueryString(const Dict& map) { return QueryText(map); }

}  // namespace QVSAPI
