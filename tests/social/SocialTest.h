#pragma once

#include "player/PlayerTest.h"

// The game signed in to the sandbox's VK as its made-up player, whose made-up friends play and write. The mailbox,
// which holds the welcome mail, opens by itself once the game has started.
class SignedInTest : public GameTest {
protected:
  void SetUp() override {
    GameTest::SetUp();
    SignInAs("vk", "77");
    SettingsManager::SetSettingValue(SettingsManager::SETTINGS::isSynchronized, "true");
    Do("next login success\nuntil /scene \"MessageScene\" 60\nuntil /busy false 60\nwait 0.5");
  }

  // The arguments of the calls that a stand-in has noted.
  std::vector<Json> Calls(const std::string& service, const std::string& call) {
    std::vector<Json> calls;
    for (const Json lines = Do("journal")["journal"]; const Json& line : lines.items()) {
      if (line["service"] == service && line["call"] == call) calls.push_back(line["args"]);
    }
    return calls;
  }
};
