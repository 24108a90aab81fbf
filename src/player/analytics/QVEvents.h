#pragma once

#include <string>

#include "base/Json.h"
#include "engine/scene/Component.h"
#include "platform/Http.h"

// Uploads the analytics rows when the game goes to the background and when it quits. It lives on Main's node.
class QVEvents : public Component {
public:
  // Whether requests go to the test hosts. Only the development build can.
  static bool MakeTryRequests();
  static void SetMakeTryRequests(bool value);

  // The scheme and host of the backend of the player's network, and of its test backend.
  static std::string QV_API_URL();
  static std::string QV_API_TRY_URL();

  void Init();
  void LogSend();

protected:
  void OnAppPause() override;
  void OnAppQuit() override;

private:
  Task WaitForReply(Http::Transfer transfer, Json::Items rows);

  std::string path;
  TaskHandle upload;
};
