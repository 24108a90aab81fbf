/*
 * Gives tests a headless engine that works in a throwaway folder and is driven by text commands.
 * SetUp creates the driver on that folder, Do feeds it commands line by line, and Build mounts a
 * template and instantiates it. TearDown quits the driver and then fails the test on errors that
 * it did not announce.
 */
#include "support/Fixtures.h"

#include <cstdlib>

#include "app/Game.h"
#include "base/Bundle.h"
#include "base/Text.h"
#include "engine/resources/Resources.h"
#include "engine/templates/TemplateReader.h"
#include "engine/templates/Templates.h"

void PrintTo(const Json& json, std::ostream* stream) { *stream << (json.exists() ? json.Compact() : "(absent)"); }

Files::Path SourcePath(std::string_view relative) { return Files::Path(LINDWOOD_SOURCE) / relative; }

std::string FailureOf(const Action& code) {
  try {
    code();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

ScratchFolder::ScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "lindwood-XXXXXX";
  // mkdtemp writes the name it chose over the X's in place, so the path is taken from the pattern
  // only afterwards.
  if (!mkdtemp(pattern.data())) throw Error("Cannot make {}", pattern);
  path = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The overload with an error code reports a failed removal without throwing, which a destructor
  // must not do.
  remove_all(path, ignored);
}

void EngineTest::SetUp() {
  Options options{.dataFolder = scratch.path};
  Configure(options);
  driver = std::make_unique<Driver>(options);
  driver->quiet = true;
}

void EngineTest::TearDown() {
  // There is no driver when GameTest::SetUp stops at its assertion, before the engine's own SetUp.
  if (!driver) return;
  driver->Quit();
  EXPECT_THAT(driver->TakeUnexpectedErrors(), testing::IsEmpty());
}

Json EngineTest::Do(std::string_view commands) {
  Json answer;
  for (const std::string& line : Text::Split(commands, "\n")) {
    const std::string_view command = Text::Trim(line);
    try {
      if (!command.empty() && !command.starts_with('#')) answer = driver->Execute(command);
    } catch (const Error& error) {
      throw Error("{}: {}", command, error.what());
    }
  }
  return answer;
}

Node& EngineTest::Build(std::string_view xml, Node* parent) {
  static int built = 0;
  // A new name for each call, Test1 and then Test2, keeps one test's templates from hiding each
  // other.
  const std::string path = fmt::format("Test{}", ++built);
  Service<Resources>().Mount(std::make_shared<Bundle>(Bundle::Assets{{TemplateFile(path), std::string(xml)}}));
  return Instantiate(path, parent);
}

void GameTest::SetUp() {
  static bool played = false;
  ASSERT_FALSE(std::exchange(played, true)) << "Run one test of the whole game at a time, or use ctest";
  EngineTest::SetUp();
  StartGame();
}
