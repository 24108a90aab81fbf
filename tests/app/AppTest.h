#pragma once

#include "base/Service.h"
#include "platform/Environment.h"
#include "platform/Preferences.h"
#include "platform/sandbox/Sandbox.h"
#include "support/Fixtures.h"

inline Preferences& Prefs() { return Service<Preferences>(); }

// Answers every request below that path alike.
inline void Serve(const std::string& path, int status, const std::string& body) {
  Service<Sandbox>().Serve(path, [=](const HttpRequest&, HttpResponse& response) { response.Finish(status, body); });
}

// The whole game, standing on the title.
class TitleTest : public GameTest {
protected:
  void SetUp() override {
    GameTest::SetUp();
    Do("until /scene \"StartScene\"\nuntil /busy false");
  }

  // The arguments of the calls that a stand-in has noted.
  std::vector<Json> Calls(const char* service) {
    std::vector<Json> calls;
    for (const Json lines = Do("journal")["journal"]; const Json& line : lines.items()) {
      if (line["service"] == service) calls.push_back(line["args"]);
    }
    return calls;
  }
};
