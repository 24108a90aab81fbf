/*
 * Filters, parses and fills in short texts. Letters are judged on decoded characters, so one of
 * several bytes is kept or dropped whole, while digits are filtered byte by byte. Both number
 * readers go through ToInt and share its error.
 */
#include "app/util/StringExtensions.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

#include "base/Digest.h"
#include "base/Error.h"
#include "base/Text.h"

namespace {

int ToInt(std::string_view text) {
  if (const auto number = Text::Parse<int>(text)) return *number;
  throw Error("\"{}\" is not a 32-bit integer", text);
}

bool IsLetter(char32_t character) {
  // Made once and kept for the whole run, this locale classifies letters independently of the
  // process's own; the latter serves only if it cannot be made.
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return unicode ? iswalpha_l(character, unicode) : std::iswalpha(character);
}

bool IsPunctuation(char32_t character) {
  constexpr std::u32string_view kMarks = U"!\"#%&'()*,-./:;?@[\\]_{}¡§«¶·»¿";
  // The range takes in the typographic dashes, curly quotes and the ellipsis. Symbols such as '+',
  // '$' and '=' do not count as punctuation.
  return kMarks.find(character) != kMarks.npos || (character >= U'‐' && character <= U'‧');
}

}  // namespace

std::string StringExtensions::ExtractLetters(std::string_view input, bool leavePunctuation) {
  std::u32string kept = Text::Decode(input);
  std::erase_if(kept, [&](char32_t character) {
    return !IsLetter(character) && !(leavePunctuation && IsPunctuation(character));
  });
  return Text::Encode(kept);
}

int StringExtensions::ExtractNumbers(std::string_view input) {
  std::string digits(input);
  // All digits join into one number and a minus sign is lost: "Level 12-3" gives 123.
  std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
  return ToInt(digits);
}

std::vector<int> StringExtensions::StringToIntArray(std::string_view input, char separator) {
  std::vector<int> numbers;
  for (const std::string& piece : Text::Split(input, {&separator, 1})) numbers.push_back(ToInt(piece));
  return numbers;
}

std::string StringExtensions::ProcessMacro(std::string input,
                                           const std::vector<std::pair<std::string, std::string>>& macroToValue) {
  // Each pass also searches the values put in before it: with a = "{b}" and then b = "x", "{a}"
  // ends as "x"; in the other order it stays "{b}".
  for (const auto& [key, value] : macroToValue) input = Text::Replace(input, fmt::format("{{{}}}", key), value);
  return input;
}

std::string StringExtensions::Md5Sum(std::string_view strToEncrypt) { return Md5(strToEncrypt); }
