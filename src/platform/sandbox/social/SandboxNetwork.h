#pragma once

#include "platform/sandbox/Sandbox.h"

// What the three stand-in networks share: who is logged in and which groups they have joined, kept in NAME.json, and
// the cards that stand for the network's own dialogs. Its member "userId" lets someone else be the one who signs in.
class SandboxNetwork {
public:
  SandboxNetwork(Sandbox& frame, std::string stateName, std::string displayName);

  std::string UserId() const;
  bool IsLoggedIn() const { return state["loggedIn"].BoolOr(false); }
  // Logged in and online.
  bool CanAnswer() const { return IsLoggedIn() && sandbox.online; }
  void LogIn(std::function<void(Outcome)> answer);
  void LogOut() { Store("loggedIn", false); }

  // Asks whether a request is to go out.
  void ConfirmRequest(const std::string& message, std::function<void(Outcome)> answer);

  bool IsMember(const std::string& groupId) const { return state.Has("group " + groupId); }
  void Join(const std::string& groupId) { Store("group " + groupId, true); }

  void Record(std::string_view call, Json args = Json::Object()) { sandbox.Record(name, call, std::move(args)); }

  Sandbox& sandbox;

private:
  void Store(const std::string& member, Json value);

  const std::string name, title;
  Json state;
};
