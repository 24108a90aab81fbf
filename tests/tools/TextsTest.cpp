#include <regex>
#include <set>

#include "pack/Pack.h"
#include "support/Fixtures.h"

namespace {

// What a text must keep whatever its language: the markers that the game fills in, and the plural forms in brackets.
struct Shape {
  std::multiset<std::string> markers;
  std::vector<int> formsPerGroup;
  bool operator==(const Shape&) const = default;
};

Shape ShapeOf(const std::string& text) {
  static const std::regex marker(R"(\{[^{}]*\}|%[a-z0-9])"), group(R"(\[[^\[\]]*\])");
  Shape shape;
  for (std::sregex_iterator it(text.begin(), text.end(), marker), end; it != end; ++it) shape.markers.insert(it->str());
  for (std::sregex_iterator it(text.begin(), text.end(), group), end; it != end; ++it) {
    shape.formsPerGroup.push_back(static_cast<int>(std::ranges::count(it->str(), '|')) + 1);
  }
  return shape;
}

TEST(ShippedTexts, KeepEveryMarkerAndPluralFormInEveryLanguage) {
  const Pack::Texts texts = Pack::ReadTexts(SourcePath("content/texts"));  // Refuses a text missing in any language.
  ASSERT_GT(texts.at("en").size(), 100u);
  for (const auto& [key, english] : texts.at("en")) {
    const Shape expected = ShapeOf(english);
    for (int forms : expected.formsPerGroup) EXPECT_EQ(forms, 3) << key << " needs the three plural forms";
    for (const auto& [language, entries] : texts) {
      EXPECT_TRUE(ShapeOf(entries.at(key)) == expected) << key << " in " << language << ": " << entries.at(key);
      EXPECT_FALSE(entries.at(key).empty() && !english.empty()) << key << " is blank in " << language;
    }
  }
}

}  // namespace
