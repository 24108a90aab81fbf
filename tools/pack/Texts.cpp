#include "base/Error.h"
#include "base/Lists.h"
#include "base/Text.h"
#include "pack/Pack.h"

// A file is a list of entries, each a line "[key]" and then a line "language = text" for every language.
// "\n" in a text is a line break, and a line that starts with "#" is a comment.
Pack::Texts Pack::ReadTexts(const Files::Path& folder) {
  Texts texts;
  std::map<std::string, std::string> places;
  for (const Files::Path& file : Files::List(folder, ".txt")) {
    std::string key;
    int number = 0;
    for (const std::string& raw : Text::Split(Files::Read(file), "\n")) {
      const std::string place = fmt::format("{}:{}", file.string(), ++number);
      const std::string_view line = Text::Trim(raw);
      if (line.empty() || line.starts_with('#')) continue;
      if (line.starts_with('[') && line.ends_with(']')) {
        key = line.substr(1, line.size() - 2);
        if (!places.emplace(key, place).second) throw Error("{}: \"{}\" is also at {}", place, key, places[key]);
        continue;
      }
      const auto equals = line.find('=');
      const std::string language(Text::Trim(line.substr(0, equals)));
      if (key.empty() || equals == line.npos || !Contains(kLanguages, language)) {
        throw Error("{}: expected \"[key]\" or \"language = text\"", place);
      }
      if (!texts[language].emplace(key, Text::Replace(Text::Trim(line.substr(equals + 1)), "\\n", "\n")).second) {
        throw Error("{}: \"{}\" has two texts in {}", place, key, language);
      }
    }
  }
  for (const char* language : kLanguages) {
    const auto& known = texts[language];
    for (const auto& [key, place] : places) {
      if (!known.contains(key)) throw Error("{}: \"{}\" has no text in {}", place, key, language);
    }
  }
  return texts;
}
