/*
 * Implements the game's Facebook interface on a SandboxNetwork whose state goes by the name
 * "facebook". The login questions pass straight to that network, while the calls with replies are
 * worked out in the source file.
 */
#pragma once

#include "platform/FacebookSdk.h"
#include "platform/sandbox/social/SandboxNetwork.h"

// Facebook, with the sandbox's made-up friends.
class SandboxFacebook : public FacebookSdk {
public:
  explicit SandboxFacebook(Sandbox& sandbox) : network(sandbox, "facebook", "Facebook") {}

  void Init(Action onDone) override;
  bool IsInitialized() const override { return initialized; }

  bool IsLoggedIn() const override { return network.IsLoggedIn(); }
  // Empty while logged out, although the network itself has an id to give even then.
  std::string UserId() const override { return IsLoggedIn() ? network.UserId() : ""; }
  void LogInToRead(const std::vector<std::string>& permissions, Action onDone) override;
  void LogInToPublish(const std::vector<std::string>& permissions, Action onDone) override;
  void LogOut() override;

  void GraphGet(const std::string& path, OnResult onResult) override;
  void GraphPost(const std::string& path, const Form& form, OnResult onResult) override;
  void SendAppRequest(const AppRequest& request, OnResult onResult) override;
  void FeedShare(const FeedPost& post, OnResult onResult) override;

  void ActivateApp() override { network.Record("ActivateApp"); }
  void LogAppEvent(const std::string& name, std::optional<double> value, const Json& parameters) override;

private:
  // Both public logins end here; `call` is the name under which the login is recorded.
  void LogIn(std::string_view call, const std::vector<std::string>& permissions, Action onDone);
  Json Lookup(std::string_view path) const;
  // An absent reply is an error.
  void Answer(OnResult onResult, const Json& reply);

  SandboxNetwork network;
  // Set by Init's delayed callback and not stored with the login, so a new object starts at false.
  bool initialized = false;
};
