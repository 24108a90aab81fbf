/*
 * Lays the server's messages out in a column and counts them for the profile. Load checks the
 * network and then the login, with a notice if either is missing; a ready reply goes to OnRows,
 * which makes a row for each message and gives it its ids, label and portrait. GetPresentsCount
 * makes the same request but keeps just the number. Answers gathered in acceptIds and cancelIds go
 * out in SendRequestOnServer, which Back calls before it asks for the map.
 */
#include "social/mailbox/MessagePanel.h"

#include "app/catalogs/Controls.h"
#include "app/native/DeviceInfo.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "app/texts/LocaleManager.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"
#include "player/server/Requests.h"
#include "social/friends/FriendsManager.h"
#include "social/mailbox/Mailbox.h"
#include "social/mailbox/MessageController.h"

REGISTER_COMPONENT(MessagePanel);

namespace {

using QVSAPI::ResponseStatus;

bool CanAsk() { return SettingsManager::IsSynchronized() && DeviceInfo::IsNetworkAvailable(); }

}  // namespace

void MessagePanel::GetPresentsCount() {
  if (!CanAsk()) return;
  QVSAPI::RequestVirality::Get([](ResponseStatus status, const std::string& reply) {
    Log::Info("Mail: OnViralityGet status {} response {}", static_cast<int>(status), reply);
    // After any other status the profile keeps the count it had.
    if (status == ResponseStatus::READY) UserData::instance().SetViralityCount(Count(Mailbox::ServerRows(reply)));
  });
}

void MessagePanel::Fields(FieldList& fields) {
  fields("itemPrefab", itemPrefab)("grid", grid)("exceptionLabel", exceptionLabel);
}

void MessagePanel::ShowNotice(const std::string& key) {
  if (!exceptionLabel) return;
  exceptionLabel->SetText(LocaleManager::instance().GetItem(key));
  exceptionLabel->node().SetActive(true);
}

void MessagePanel::Load() {
  if (!DeviceInfo::IsNetworkAvailable()) return ShowNotice("check-network-connection");
  if (!SettingsManager::IsSynchronized()) return ShowNotice("authorization-required");
  QVSAPI::RequestVirality::Get(Bind(this, [this](ResponseStatus status, const std::string& reply) {
    if (status == ResponseStatus::READY) OnRows(reply);
  }));
}

void MessagePanel::OnRows(const std::string& reply) {
  const Json parsed = Json::TryParse(reply);
  // A refusal shows neither rows nor a notice.
  if (parsed.Path("response/error").exists()) return;
  const Json::Items rows = Mailbox::ServerRows(reply);
  // distanceWindow is negative, so the limit grows with the rows: three give 220 * 2 + 50 = 490,
  // and none gives -170.
  maxPositionY = -distanceWindow * static_cast<float>(Count(rows) - 1) + 50;
  if (rows.empty()) return ShowNotice("no-gifts");
  float y = 0;
  for (const Json& row : rows) {
    Node& made = Instantiate(*itemPrefab, grid);
    made.name = row["id"].AsText();
    made.MoveTo(Vec2(0, y));
    y += distanceWindow;
    made.SetActive(true);
    MessageController& message = made.Get<MessageController>();
    message.viralityID = row["virality_id"].IntOr(0);
    message.notificationID = row["id"].AsText();
    message.friend_id = row["from_user_id"].TextOr("");
    message.SetPresentLabel(row["action"].TextOr(""));
    // A sender who is not among the known friends leaves the row's portrait as the template has
    // it.
    if (const auto sender = FriendsManager::GetBySocialId(message.friend_id)) message.SetAvatar(sender->AvatarUrl());
    message.expireTime = row["creation"].IntOr(0) + Controls::instance->viralityLifetime;
  }
}

void MessagePanel::SendRequestOnServer() {
  Log::Info("Mail: SendRequestOnServer");
  if (!CanAsk()) return;
  // Ids 12 and 15 travel as "12,15" in one request; an empty list sends nothing.
  if (!acceptIds.empty()) Mailbox::Answer(QVSAPI::RequestVirality::ACTION_ACCEPT, Text::Join(acceptIds, ","));
  if (!cancelIds.empty()) Mailbox::Answer(QVSAPI::RequestVirality::ACTION_CANCEL, Text::Join(cancelIds, ","));
}

void MessagePanel::Back() {
  SendRequestOnServer();
  SceneManager::instance->ShowMap();
}
