/*
 * Passes fixed reply texts straight to LevelScene::SyncTookResults and compares its verdicts, with
 * no game or server started.
 */
#include <gtest/gtest.h>

#include "levelscene/LevelScene.h"

// The results sent after a win leave the queue only when the server says it took them.
TEST(ResultSyncTest, OnlyAnAcceptedReplyEmptiesTheQueue) {
  struct Case {
    bool ready;
    const char* reply;
    bool took;
  };
  // A reply counts only if ready is true and the text parses to an object whose "response" is
  // itself an object without an "error" key; even a null error refuses it, while an empty response
  // passes.
  const Case kCases[] = {
      {true, R"({"response": {"data": {"user": {}}}})", true},
      {true, R"({"response": {}})", true},
      {false, R"({"response": {"data": {"user": {}}}})", false},
      {true, R"({"response": {"error": {"code": 5}}})", false},
      {true, R"({"response": {"error": null}})", false},
      {true, "", false},
      {true, "<html>Bad gateway</html>", false},
      {true, R"({"response": )", false},
      {true, R"({"data": {}})", false},
      {true, R"({"response": "ok"})", false},
      {true, R"([{"response": {}}])", false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(LevelScene::SyncTookResults(c.ready, c.reply), c.took) << c.ready << " " << c.reply;
  }
}
