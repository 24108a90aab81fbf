#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "base/Files.h"
#include "driver/Driver.h"
#include "engine/scene/Node.h"

void PrintTo(const Json& json, std::ostream* stream);

// A path in the project's source tree.
Files::Path SourcePath(std::string_view relative);

// The message of the exception that the code throws; empty if it throws none.
std::string FailureOf(const Action& code);

// An empty folder that goes when the test ends.
struct ScratchFolder {
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  Files::Path path;
};

// The headless engine with the packed content, an empty scene and a fresh data folder. The test fails on any logged
// error that it has not announced with Tolerate.
class EngineTest : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // Runs before anything starts; files may be put into `options.dataFolder`.
  virtual void Configure(Options&) {}

  // Runs driver commands, one a line, and answers what the last one said. Throws at the first that fails.
  Json Do(std::string_view commands);
  Json State(std::string_view pointer) { return driver->StateAt(pointer); }
  void Tick(int count = 1) { driver->Tick(count); }
  void Tolerate(std::string partOfError) { driver->tolerated.push_back(std::move(partOfError)); }
  // Builds a template from its text and puts it into the scene.
  static Node& Build(std::string_view xml, Node* parent = nullptr);

  ScratchFolder scratch;
  // Made in SetUp, so every test finds it.
  std::unique_ptr<Driver> driver;
};

// The same with the game started, before its first tick. The game's statics outlive a test, so each of these needs a
// process of its own, which is how CTest runs them. Stories with a restart are journeys.
class GameTest : public EngineTest {
protected:
  void SetUp() override;
};
