/*
 * Declares the abstract interface through which the game reaches Facebook, leaving the work to an
 * implementation. Start-up and login report only that they are done, while graph calls, app
 * requests and shares hand back a Result with the raw text or an error.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Ref.h"
#include "platform/Http.h"

// What the game asks of Facebook. Every callback runs on a later frame.
class FacebookSdk {
public:
  struct Result {
    std::string rawText;
    std::string error;  // Empty on success.
  };
  using OnResult = std::function<void(const Result&)>;

  struct AppRequest {
    std::string message;
    std::vector<std::string> recipients;
    int maxRecipients = 0;
    std::string data, title;
  };

  struct FeedPost {
    std::string receiverId;  // Empty for the player's own feed.
    std::string link, linkName, caption, description, picture, mediaSource;
  };

  virtual ~FacebookSdk() = default;

  virtual void Init(Action onDone) = 0;
  virtual bool IsInitialized() const = 0;

  virtual bool IsLoggedIn() const = 0;
  // Empty while nobody is logged in.
  virtual std::string UserId() const = 0;
  // The callback carries no outcome, so a caller has to ask `IsLoggedIn` afterwards to tell a
  // login from a refusal.
  virtual void LogInToRead(const std::vector<std::string>& permissions, Action onDone) = 0;
  virtual void LogInToPublish(const std::vector<std::string>& permissions, Action onDone) = 0;
  virtual void LogOut() = 0;

  virtual void GraphGet(const std::string& path, OnResult onResult) = 0;
  virtual void GraphPost(const std::string& path, const Form& form, OnResult onResult) = 0;
  virtual void SendAppRequest(const AppRequest& request, OnResult onResult) = 0;
  virtual void FeedShare(const FeedPost& post, OnResult onResult) = 0;

  virtual void ActivateApp() = 0;
  // An absent `value` is distinct from a value of 0.
  virtual void LogAppEvent(const std::string& name, std::optional<double> value, const Json& parameters) = 0;
};
