#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "engine/scene/Component.h"
#include "platform/Http.h"

// Uploads the analytics rows when the game goes to the background and when it quits. It lives on Main's node. The rows
// stay in the file until the server has answered, so an upload that a kill or a quit cuts short loses none: they go out
// again with the next.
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
  void OnFrame() override { SettleUploads(); }
  void OnAppPause() override;
  void OnAppQuit() override;

private:
  struct Upload {
    Http::Transfer transfer;
    Json::Items rows;
  };

  // Puts every row safely into the file, and answers those that can be posted now.
  Json::Items CollectRows();
  void SettleUploads();

  std::string path;
  std::vector<Upload> uploads;  // Those that wait for their reply.
};
