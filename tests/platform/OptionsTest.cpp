#include "platform/host/Options.h"

#include <vector>

#include "support/Fixtures.h"

namespace {

Options Parse(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "lindwood");
  std::vector<char*> pointers;
  pointers.reserve(arguments.size());
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  return Options::Parse(static_cast<int>(pointers.size()), pointers.data(), Options::Program::Game);
}

// A language that the game does not speak is refused rather than quietly played in English.
TEST(Options, TheLanguageIsOneThatTheGameSpeaks) {
  for (const char* language : {"en", "ru", "de", "fr", "it", "pt"})
    EXPECT_EQ(Parse({"--lang", language}).language, language);
  for (const char* language : {"xx", "EN", "de_DE", ""})
    EXPECT_EXIT(Parse({"--lang", language}), testing::ExitedWithCode(2), "--lang") << language;
}

}  // namespace
