/*
 * Checks what a new run posts about the errors, warnings and unfinished flows that an earlier run
 * left behind. The fixture stands in for the server: its handler files every report in `posted`,
 * and Start() replaces the logger, lets it run and returns the messages in order of arrival. A
 * test logs first and then calls Start(); `posted` holds that run's reports until the next launch.
 */
#include "AppTest.h"
#include "app/diagnostics/DebugLogger.h"

using testing::ElementsAre;

class ErrorReports : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    Tolerate("oops");
    Service<Sandbox>().Serve("/elastic.php", [this](const HttpRequest& request, HttpResponse& response) {
      posted.push_back(Json::Parse(request.form->Get("data")).Path("data/mobile/error"));
      response.Finish(200, "");
    });
    Start();
  }

  // A new run, up to just before its first frame.
  void Launch() {
    DestroyNow(logger);
    Do("clock 10");
    posted.clear();
    logger = Build("<node><DebugCallback/><DebugLogger/></node>");
  }

  // Answers the messages that the new run sends.
  std::vector<std::string> Start(const Action& beforeFirstFrame = nullptr) {
    Launch();
    // Runs after the logger is built but before its first frame, so whatever it logs counts as an
    // early error of the new run.
    Call(beforeFirstFrame);
    Do("wait 3");
    std::vector<std::string> messages;
    messages.reserve(posted.size());
    for (const Json& report : posted) messages.push_back(report["message"].AsText());
    return messages;
  }

  Ref<Node> logger;
  std::vector<Json> posted;
};

TEST_F(ErrorReports, CarryTheLastMessagesAndAreSentOncePerVersion) {
  std::string longText;
  for (int i = 0; i < 300; ++i) longText += "я";
  for (int i = 1; i <= 5; ++i) Log::Warning("note {}", i);
  Log::Info("{}", longText);
  DebugLogger::StartTracking("Bank");
  Log::Error("oops");
  DebugLogger::FinishTracking("Bank");

  ASSERT_THAT(Start(), ElementsAre("oops"));
  // Five lines are kept, so "note 1" has dropped out. The long line is cut at 255 letters, which
  // is 510 bytes since "я" takes two.
  EXPECT_EQ(posted[0]["log"], "note 2\nnote 3\nnote 4\nnote 5\n" + longText.substr(0, 2 * 255) + "\n");
  EXPECT_EQ(posted[0]["tracking"], "Bank\n");
  EXPECT_EQ(posted[0]["elapsed_time"], "00:00:03");

  Log::Error("oops");
  EXPECT_THAT(Start(), ElementsAre());
  Log::Error("oops in the old version");
  Service<Environment>().settings.Set("version", "99.0");
  // The new version drops the error still waiting from the old one, and "oops" counts as unsent
  // again.
  EXPECT_THAT(Start([] { Log::Error("oops"); }), ElementsAre());
  EXPECT_THAT(Start(), ElementsAre("oops"));
}

TEST_F(ErrorReports, WaitOutOfflineRunsAndEarlyErrorsUpToFifty) {
  for (int i = 1; i <= 50; ++i) Log::Error("oops {}", i);
  Do("network off");
  EXPECT_THAT(Start([] { Log::Error("oops 51"); }), ElementsAre());
  Do("network on");
  const auto sent = Start();
  ASSERT_EQ(sent.size(), 50);
  // The 51st error pushes out the oldest.
  EXPECT_EQ(sent.front(), "oops 2");
  EXPECT_EQ(sent.back(), "oops 51");
}

TEST_F(ErrorReports, AFlowThatDiedIsReportedAndThenWatched) {
  Service<Environment>().development = true;
  const auto play = [] {
    DebugLogger::StartTracking("Level");
    for (int step = 1; step <= 6; ++step) DebugLogger::StepTracking("Level", std::to_string(step));
  };
  play();
  DebugLogger::PauseTracking();
  EXPECT_THAT(Start(), ElementsAre());

  play();
  ASSERT_THAT(Start([] { DebugLogger::StartTracking("Loading"); }), ElementsAre("Level"));
  EXPECT_EQ(posted[0]["stack_trace"], "start");
  DebugLogger::FinishTracking("Loading");

  play();
  DebugLogger::PauseTracking();
  // Once reported, the flow is watched: now even a paused one is sent, with its last six entries.
  ASSERT_THAT(Start(), ElementsAre("Level"));
  EXPECT_EQ(posted[0]["log"], "2, 3, 4, 5, 6, pause 6, ");
}

TEST_F(ErrorReports, DamagedListsCountAsEmpty) {
  for (const char* key : {"error.log", "server.log", "tracking.log", "suspect.log"}) Prefs().Set(key, R"({"array": 5)");
  EXPECT_THAT(Start([] { Log::Error("oops"); }), ElementsAre("oops"));
}
