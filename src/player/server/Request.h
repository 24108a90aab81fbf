#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "player/server/Query.h"

namespace QVSAPI {

enum class ServerType { SERVER_TYPE_MOBILE = 0, SERVER_TYPE_SOCIAL = 1 };
// Each network has a backend of its own.
enum class SocialType { FB = 0, VK = 1, OK = 2 };

// What the request builders share.
class Request {
public:
  enum class ResponseStatus { READY = 0, ERROR = 1 };
  // The text is the reply's body, which may be a refusal or no JSON at all; with ERROR it tells what went wrong.
  // It may be empty. A request made while offline is not sent, and only those that wait hear of it (SendOrFail).
  using Callback = std::function<void(ResponseStatus status, const std::string& text)>;
  // What an offline request that waits answers.
  static constexpr char kOffline[] = "No network";

  // The signing keys, which are settings of the build.
  static std::string SERVER_SIGNATURE_FB();
  static std::string SERVER_SIGNATURE_VK();
  static std::string SERVER_SIGNATURE_OK();

  // Ends a query with the fields that every request has, the signature last.
  static void AddRequiredFieids(Query& query);
  // By the key of the player's platform, whichever backend the request goes to.
  static std::string GetSignature(const Dict& dict);

  static std::string GetPlatform();
  static std::string GetPlatformId();
  // The backend of the player's platform.
  static SocialType GetSocialType();

protected:
  using Fields = std::initializer_list<std::pair<const char*, std::string>>;

  static Query Signed(const char* method, const std::string& action, Fields fields);
  // Offline nothing goes out and nothing calls back, as for a caller that tests the network just before it asks.
  static void Send(SocialType backend, const Query& query, Callback callback);
  // For a request whose caller tested the network a while ago, and now waits: offline it hears an ERROR, once, on a
  // later frame, as it would of any request that failed.
  static void SendOrFail(SocialType backend, const Query& query, Callback callback);
  // Builds and sends the query once the device id is settled.
  static void SendWithDeviceId(SocialType backend, std::function<Query()> build, Callback callback);
};

using ResponseStatus = Request::ResponseStatus;

}  // namespace QVSAPI
