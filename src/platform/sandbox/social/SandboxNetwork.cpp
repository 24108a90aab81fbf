/*
 * Keeps one network's state in a Json that is saved whole after each change, and turns the answers
 * to its cards into outcomes.
 */
#include "platform/sandbox/social/SandboxNetwork.h"

#include <fmt/format.h>

#include "platform/sandbox/Friends.h"

// `state` is loaded by `name`, so `name` must stay declared before it in the class.
SandboxNetwork::SandboxNetwork(Sandbox& frame, std::string stateName, std::string displayName)
    : sandbox(frame), name(std::move(stateName)), title(std::move(displayName)), state(frame.LoadState(name)) {}

std::string SandboxNetwork::UserId() const { return state["userId"].TextOr(kSandboxPlayer.id); }

void SandboxNetwork::LogIn(std::function<void(Outcome)> answer) {
  Card card{"Sign in to " + title,
            fmt::format("Lindwood asks to see the name and the friends of {}.", kSandboxPlayer.name()),
            {"Sign in", "Fail", "Cancel"}};
  sandbox.Ask("login", std::move(card), [this, answer](Outcome outcome) {
    // "Sign in" counts as a failure while offline. The login is stored before the answer, so the
    // callback already sees IsLoggedIn().
    if (outcome == Outcome::Success && !sandbox.online) outcome = Outcome::Failure;
    if (outcome == Outcome::Success) Store("loggedIn", true);
    answer(outcome);
  });
}

void SandboxNetwork::ConfirmRequest(const std::string& message, std::function<void(Outcome)> answer) {
  // Logged out or offline, no card appears and the failure comes later.
  if (!CanAnswer()) return sandbox.Later([answer] { answer(Outcome::Failure); });
  sandbox.Ask("invite", {"Send on " + title, message, {"Send", "Fail", "Cancel"}}, std::move(answer));
}

void SandboxNetwork::Store(const std::string& member, Json value) {
  state.Set(member, std::move(value));
  sandbox.SaveState(name, state);
}
