#include "platform/FormSignature.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Digest.h"
#include "base/Text.h"
#include "platform/Http.h"

namespace {

// The server sorts by UTF-16 code units, in which the characters beyond U+FFFF come before U+E000.
std::u32string SortKey(const std::string& text) {
  constexpr char32_t kAfterSurrogates = 0xE000, kLastSingleUnit = 0xFFFF, kPastUnicode = 0x110000;
  std::u32string key = Text::Decode(text);
  for (char32_t& character : key) {
    if (character >= kAfterSurrogates && character <= kLastSingleUnit) character += kPastUnicode;
  }
  return key;
}

}  // namespace

std::string FormSignature(const Form& form, std::string_view key) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : form.fields) {
    if (name != "sig") pairs.push_back(fmt::format("{}={}", name, value));
  }
  std::ranges::sort(pairs, {}, SortKey);
  return Md5(Text::Join(pairs, "").append(key));
}
