#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/Environment.h"
#include "platform/host/SqlitePreferences.h"
#include "platform/sandbox/Sandbox.h"
#include "support/Fixtures.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

TEST(Preferences, OnlyWhatWasFlushedIsOnTheDisk) {
  const ScratchFolder folder;
  const std::string awkward("'; DROP TABLE prefs; --\0ё", 26);
  SqlitePreferences written(folder.path / "prefs.db");
  written.Set(awkward, awkward);
  written.Set("gone", "1");
  ASSERT_TRUE(written.Flush());
  written.Delete("gone");
  ASSERT_TRUE(written.Flush());
  written.Set("later", "1");

  const SqlitePreferences read(folder.path / "prefs.db");
  EXPECT_EQ(read.Get(awkward), awkward);
  EXPECT_FALSE(read.Has("gone"));
  EXPECT_FALSE(read.Has("later"));
}

TEST(Preferences, TheNewestDamagedFilesAreKeptAside) {
  const ScratchFolder folder;
  const std::string damage[] = {"the first damage", "the second damage", "the third damage", "the fourth damage",
                                "the fifth damage"};
  for (const std::string& bytes : damage) {
    Files::Write(folder.path / "prefs.db", bytes);
    SqlitePreferences preferences(folder.path / "prefs.db");
    preferences.Set("key", "value");
    EXPECT_TRUE(preferences.Flush());
  }
  EXPECT_EQ(Files::Read(folder.path / "prefs.db.damaged"), damage[2]);
  EXPECT_EQ(Files::Read(folder.path / "prefs.db.damaged2"), damage[3]);
  EXPECT_EQ(Files::Read(folder.path / "prefs.db.damaged3"), damage[4]);
  EXPECT_FALSE(exists(folder.path / "prefs.db.damaged4"));
  EXPECT_EQ(SqlitePreferences(folder.path / "prefs.db").Get("key"), "value");
}

// A write that a kill cut short leaves its draft beside the file, which still holds the last whole save.
TEST(Host, AStartClearsTheDraftsOfWritersThatEnded) {
  const ScratchFolder folder;
  const std::filesystem::path save = folder.path / "sandbox/cloud/game";
  Files::Write(save, "the last whole save");
  const std::filesystem::path ended[] = {save.string() + ".2147483647.new",
                                         save.string() + fmt::format(".{}.new", getpid()),
                                         folder.path / fmt::format("prefs.db.{}.new", 2147483646)};
  for (const auto& draft : ended) Files::Append(draft, "half a sa");
  const std::filesystem::path kept[] = {save.string() + ".new", save.string() + ".x1.new",
                                        save.string() + fmt::format(".{}.new", getppid())};
  for (const auto& other : kept) Files::Append(other, "another's");

  const Headless platform({.dataFolder = folder.path});
  for (const auto& draft : ended) EXPECT_FALSE(exists(draft)) << draft;
  for (const auto& other : kept) EXPECT_TRUE(exists(other)) << other;
  EXPECT_EQ(Files::Read(save), "the last whole save");
}

TEST(Host, ReportsABadConfigFileOrDataFolder) {
  const ScratchFolder folder;
  const Options options{.dataFolder = folder.path, .configFile = folder.path / "my.json"};
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"productName\": }", "line 2"},
      {R"({"productNam": "x"})", "/productNam is not a setting"},
      {R"({"productName": []})", "/productName has the wrong kind"},
  };
  for (const auto& [config, problem] : cases) {
    Files::Write(options.configFile, config);
    EXPECT_THAT(FailureOf([&] { Headless{options}; }), AllOf(HasSubstr("my.json"), HasSubstr(problem)));
  }
  EXPECT_THAT(FailureOf([&] { Headless({.dataFolder = options.configFile / "below"}); }), HasSubstr("data folder"));

  Files::Write(options.configFile, R"({"productName": "Mine"})");
  const Headless platform(options);
  EXPECT_EQ(Service<Environment>().Setting("productName"), "Mine");
}

using Web = EngineTest;

TEST_F(Web, TheSandboxAnswersLaterOrAsScripted) {
  Service<Sandbox>().Serve("/echo", [](const HttpRequest& request, HttpResponse& response) {
    response.Finish(200, request.query().Get("say"));
  });
  const HttpRequest request{.url = "https://any.sandbox.invalid/echo?say=a%26b", .timeoutSeconds = 1};
  Do("reply /echo silent \n reply /echo 503 busy");
  const auto silent = Service<Http>().Start(request), refused = Service<Http>().Start(request),
             echo = Service<Http>().Start(request);
  EXPECT_FALSE(echo->done);
  Tick();
  EXPECT_EQ(echo->body, "a&b");
  EXPECT_EQ(refused->error, "HTTP 503");
  EXPECT_FALSE(silent->done);
  Do("wait 1 \n network off");
  EXPECT_EQ(silent->error, Sandbox::kTimedOut);
  EXPECT_NE(Service<Http>().Fetch(request).error, "");
}

// Work that takes a real server a while is done on a thread of its own, and heard of after its ticks, however fast it
// went: a blocking fetch waits for it. Work that fails is a refusal.
TEST_F(Web, TheSandboxWorksBesideTheGameAndAnswersOnTime) {
  Sandbox& sandbox = Service<Sandbox>();
  std::thread::id worker;
  sandbox.Serve("/slow", [&](const HttpRequest& request, HttpResponse&) {
    sandbox.AnswerBeside(std::async(std::launch::async,
                                    [&worker, say = request.query().Get("say")] {
                                      worker = std::this_thread::get_id();
                                      if (say.empty()) throw Error("nothing to say");
                                      HttpResponse done;
                                      done.Finish(200, say);
                                      return done;
                                    })
                             .share(),
                         3);
  });
  const HttpRequest request{.url = "https://any.sandbox.invalid/slow?say=hello"};
  const auto slow = Service<Http>().Start(request);
  Tick(2);
  EXPECT_FALSE(slow->done);
  Tick();
  ASSERT_TRUE(slow->done);
  EXPECT_EQ(slow->body, "hello");
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_EQ(Service<Http>().Fetch(request).body, "hello");

  const auto failed = Service<Http>().Start({.url = "https://any.sandbox.invalid/slow"});
  Tick(3);
  EXPECT_EQ(failed->status, 500);
}

// The sandbox's server reads its state at the first tick, to have its download ready. A state that it cannot read is
// told as a warning, as each request tells it, and is no error to report.
class DamagedServerState : public EngineTest {
  void Configure(Options& options) override {
    Files::Write(options.dataFolder / "sandbox/server.json", R"({"accounts": 5})");
  }
};

TEST_F(DamagedServerState, IsNoErrorAtTheFirstTick) {
  Tick(2);
  // The server reads it on a thread of its own, and what it logs there is heard at the next tick.
  Service<Sandbox>().Settle();
  Tick();
}

// The server finishes what it was handed before the sandbox goes, however long that takes.
TEST(Sandbox, FinishesItsServersWorkBeforeItGoes) {
  const ScratchFolder folder;
  std::promise<void> gate;
  bool done = false;
  std::jthread opener;
  {
    Sandbox sandbox(folder.path);
    sandbox.OnServer([held = gate.get_future()] { held.wait(); });
    sandbox.OnServer([&done] { done = true; });
    opener = std::jthread([&gate] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      gate.set_value();
    });
  }
  EXPECT_TRUE(done);
}

TEST_F(Web, AnAddressCannotOpenALocalFile) {
  Files::Write(scratch.path / "secret", "hidden");
  const HttpResponse response = Service<Http>().Fetch({"file://" + (scratch.path / "secret").string()});
  EXPECT_NE(response.error, "");
  EXPECT_EQ(response.body, "");
}

}  // namespace
