/*
 * Keeps the mailboxes of the accounts and hands out the weekly bonus. Messages enter through
 * Deliver, are listed by Mailbox and leave when they expire or are accepted or cancelled. The
 * requests find their account by uid and change it in place; the caller stores the state
 * afterwards, unless the request was refused.
 */
#include "base/Lists.h"
#include "base/Text.h"
#include "platform/sandbox/Friends.h"
#include "platform/sandbox/server/GameServer.h"

namespace {

// Templates of content/catalogs/virality.json.
constexpr int kAskLife = 1, kGiveLife = 20, kCoinGift = 21, kBoostGift = 22, kWelcome = 23;
constexpr const char* kTheGame = "500";

constexpr int kWeeklyCoins = 50, kWeeklyBoost = 1;

}  // namespace

// Uses friends by their place in the list, which therefore needs at least five entries; reordering
// it changes who sends what.
void GameServer::SendWelcomeMail(Account& account) {
  Deliver(account, kWelcome, kTheGame);
  Deliver(account, kCoinGift, kSandboxFriends[2].id);
  Deliver(account, kBoostGift, kSandboxFriends[4].id);
  Deliver(account, kGiveLife, kSandboxFriends[0].id);
  Deliver(account, kAskLife, kSandboxFriends[1].id);
}

void GameServer::Deliver(Account& account, int templateId, const std::string& sender) {
  // One counter serves all accounts, so a message's id is unique across the mailboxes.
  account.mail.push_back({.id = ++state.lastMessageId, .templateId = templateId, .sender = sender, .creation = now});
}

Json GameServer::Mailbox() {
  Account& account = AccountByUid();
  const int lifetime = catalog.Control("viralityLifetime");
  // A message is gone from the very second its lifetime ends: created at 1000 with a lifetime of
  // 100, it is dropped at 1100.
  std::erase_if(account.mail, [&](const auto& message) { return message.creation + lifetime <= now; });
  Json rows = Json::Array();
  for (const auto& message : account.mail) {
    rows.Push(Json::Object({{"id", message.id},
                            {"virality_id", message.templateId},
                            {"creation", message.creation},
                            {"action", message.templateId == kAskLife ? "ask" : "give"},
                            {"platform_id", message.sender},
                            {"from_user_id", message.sender},
                            {"from_user", Json::Object({{"platform_id", message.sender}})}}));
  }
  return rows;
}

Json GameServer::AcceptOrCancel() {
  Account& account = AccountByUid();
  // The exchange stores today and returns the day stored before. If that was another day, the
  // count starts again from 0 before this request adds to it.
  if (std::exchange(account.livesAcceptedOn, today()) != today()) account.livesAccepted = 0;
  const std::vector<std::string> ids = Text::Split(form.Get("ids"), ",");
  std::erase_if(account.mail, [&](const auto& message) {
    // Ids that are no longer in the mailbox are passed over, so a repeated request does not count
    // the same lives twice.
    if (!Contains(ids, std::to_string(message.id))) return false;
    if (form.Get("action") == "accept") {
      // A message that brings no lives adds 0, and is removed all the same.
      account.livesAccepted += catalog.Item("virality", message.templateId).Path("drops/_lifes/0/count").IntOr(0);
    }
    return true;
  });
  return Acknowledge();
}

// Another account of this server gets the message. A made-up friend who is asked for a life sends one at once.
Json GameServer::AskOrGiveLife() {
  Account& sender = AccountByUid();
  const int templateId = Number("virality_id");
  for (const std::string& pid : Text::Split(form.Get("pids"), ",")) {
    for (Account& receiver : state.accounts) {
      // Adds to a mailbox and not to the accounts, so the sender's reference and this loop stay
      // valid.
      if (receiver.network == sender.network && receiver.pid == pid) Deliver(receiver, templateId, sender.pid);
    }
    const SandboxFriend* person = FindSandboxFriend(pid);
    if (person && person->plays() && templateId == kAskLife) Deliver(sender, kGiveLife, pid);
  }
  return Acknowledge();
}

Json GameServer::WeeklyBonus() {
  Account& account = AccountByUid();
  // Weeks begin on Monday: a bonus taken on Sunday does not stand in the way of one the next day.
  if (IsThisWeek(account.weeklyBonusOn)) throw Refusal("This week's bonus has been taken");
  account.weeklyBonusOn = today();
  const Json boost = Json::Object({{"id", kWeeklyBoost}, {"count", 1}});
  return Json::Object(
      {{"drops", Json::Array({Json::Object({{"currency", kWeeklyCoins}, {"boost", Json::Array({boost})}})})}});
}
