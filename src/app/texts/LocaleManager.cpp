/*
 * Looks texts up in the shared LocalizationLibrary and fits counts into them. The GetItem that
 * takes a count starts from the plain lookup, has GetNouns choose a plural form, and puts that
 * form in place of the bracketed markup.
 */
#include "app/texts/LocaleManager.h"

#include "app/texts/LocalizationLibrary.h"
#include "base/Log.h"
#include "base/Text.h"

namespace {

// Of the alphabets that the game is written in.
char32_t ToUpper(char32_t letter) {
  constexpr char32_t kToCapital = 0x20, kToCyrillicExtraCapital = 0x50;
  const auto within = [&](char32_t first, char32_t last) { return letter >= first && letter <= last; };
  // Two ranges cover the accented Latin letters because the division sign sits between ö and ø and
  // has no capital.
  if (within(U'a', U'z') || within(U'à', U'ö') || within(U'ø', U'þ') || within(U'а', U'я')) return letter - kToCapital;
  if (within(U'ѐ', U'џ')) return letter - kToCyrillicExtraCapital;
  return letter == U'œ' ? U'Œ' : letter;
}

std::string ReplaceBracketGroups(std::string_view text, std::string_view form) {
  std::string result;
  for (;;) {
    // With no '[' left, the second search starts at npos and fails too, so one test ends the loop
    // for both marks.
    const std::size_t open = text.find('['), close = text.find(']', open);
    if (close == text.npos) return result.append(text);
    result.append(text.substr(0, open)).append(form);
    text.remove_prefix(close + 1);
  }
}

}  // namespace

LocaleManager& LocaleManager::instance() {
  static LocaleManager manager;
  return manager;
}

std::string LocaleManager::GetItem(const std::string& itemId) const {
  if (!LocalizationLibrary::instance) return UNDEFINED;
  const auto& texts = LocalizationLibrary::instance->dict;
  std::string text = texts.GetValue(itemId);
  // An empty text that is in the catalog is returned as it is; UNDEFINED is for an absent key.
  return text.empty() && !texts.ContainsKey(itemId) ? UNDEFINED : text;
}

std::string LocaleManager::GetItem(const std::string& itemId, const std::string& pattern, int replacementCount) const {
  std::string text = Text::Replace(GetItem(itemId), pattern, std::to_string(replacementCount));
  const std::size_t start = text.find('}'), end = text.find(']');
  if (end == text.npos || end < start) return text;

  const auto forms = Text::Split(std::string_view(text).substr(start, end - start), "|");
  text = ReplaceBracketGroups(text, GetNouns(replacementCount, forms));
  // For "[{:}life|lives|lives]" the split starts at the '}', so the first form is "}life", and the
  // brace goes here. The marks go from the whole text, colons outside the brackets included.
  std::erase_if(text, [](char mark) { return mark == '{' || mark == ':' || mark == '}'; });
  return text;
}

std::string LocaleManager::GetNouns(int count, const std::vector<std::string>& nouns) const {
  const int lastDigit = count % 10;
  // In C++ the remainder takes the sign of the count: -3 gets no form, while -20 gives 0 and so
  // the third.
  if (lastDigit < 0) return "";
  const std::size_t form = lastDigit == 1 ? 0 : lastDigit >= 2 && lastDigit <= 4 ? 1 : 2;
  return form < nouns.size() ? nouns[form] : "";
}

std::string LocaleManager::FirstCharToUpper(const std::string& str) {
  if (str.empty()) {
    Log::Warning("String is null or empty");
    return "";
  }
  std::u32string letters = Text::Decode(str);
  letters.front() = ToUpper(letters.front());
  return Text::Encode(letters);
}
