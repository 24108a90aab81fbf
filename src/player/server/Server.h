#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "player/server/Request.h"

namespace QVSAPI {

// The transport to the game server.
class IServer {
public:
  virtual ~IServer() = default;

  virtual ServerType GetServerType() const = 0;
  virtual void SetServerType(ServerType type) = 0;
  virtual SocialType GetSocialType() const = 0;
  virtual void SetSocialType(SocialType type) = 0;
  // Calls back exactly once, on a later frame, or never when offline: then nothing is sent. Nothing is retried.
  virtual void SendRequest(const Query& query, Request::Callback callback) = 0;
};

struct RequestState {
  Query query;
  Request::Callback callback;
  int counter = 0;  // Numbers the request's lines in the log.
};

// Posts queries as forms. The waits are tasks of Main, so they outlast scenes.
class Server : public IServer {
public:
  static constexpr char kPath[] = "/game.php";

  ServerType GetServerType() const override { return serverType; }
  void SetServerType(ServerType type) override { serverType = type; }
  SocialType GetSocialType() const override { return socialType; }
  void SetSocialType(SocialType type) override { socialType = type; }
  void SendRequest(const Query& query, Request::Callback callback) override;

  std::string GetServerAddress() const;
  static std::string GetSocialAddress(SocialType socType, bool tryServer);
  // The same without the path.
  static std::string GetOrigin(SocialType socType, bool tryServer);
  // A device that has no id yet takes the one that a reply names.
  static void TryParseUniqueId(const std::string& response);

private:
  static Task WaitForResponse(Http::Transfer post, RequestState state, int timeout);

  static inline int _requestCounter = 0;

  ServerType serverType = ServerType::SERVER_TYPE_SOCIAL;
  SocialType socialType = SocialType::FB;
  int responseTimeout = 20;  // Seconds.
};

}  // namespace QVSAPI
