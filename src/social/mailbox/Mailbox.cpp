#include "social/mailbox/Mailbox.h"

#include "app/texts/LocaleManager.h"
#include "app/util/QVExtension.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Text.h"
#include "level/catalogs/ZoneLibrary.h"
#include "map/chests/ChestLibrary.h"
#include "platform/Preferences.h"
#include "player/UserData.h"
#include "player/analytics/LogTable.h"
#include "player/profile/UserDataManager.h"
#include "player/server/Requests.h"
#include "social/facebook/PlatformFB.h"
#include "social/ok/PlatformOK.h"
#include "social/platforms/PlatformCurrent.h"
#include "social/vk/PlatformVK.h"
#include "ui/windows/WindowsManager.h"

namespace Mailbox {

namespace {

constexpr char kNamePlaceholder[] = "{friend.name}";
// What a bracketed ending becomes for a woman.
constexpr char kFeminine[] = "а";
// The reply's question has this heading, untranslated.
constexpr char kReplyTitle[] = "Title";
// The messages that each account has answered and the server listed still, with the answer given, by the account's
// key: an answer that was lost on the way would otherwise bring the message back, and its gift would be paid again.
constexpr char kAnswered[] = "MailAnswered";

std::string AccountKey() { return UserDataManager::GetCurrentUserDataPlatform(); }

Json AllAnswered() {
  const Json stored = Json::TryParse(Service<Preferences>().Get(kAnswered));
  return stored.IsObject() ? stored : Json::Object();
}

// The current account's. An earlier version kept one list for the whole device, answer by message; it is taken to be
// this account's, which was the one that last read the mail.
Json Answered() {
  const Json all = AllAnswered();
  Json mine = all[AccountKey()].IsObject() ? all[AccountKey()] : Json::Object();
  for (const auto& [id, answer] : all.members()) {
    if (answer.IsText() && !mine.Has(id)) mine.Set(id, answer);
  }
  return mine;
}

// Reaches the disk with the next write.
void KeepAnswered(const Json& answered) {
  const Json stored = AllAnswered();
  Json all = Json::Object();
  for (const auto& [key, record] : stored.members()) {
    if (record.IsObject() && key != AccountKey()) all.Set(key, record);
  }
  if (answered.size() > 0) all.Set(AccountKey(), answered);
  Service<Preferences>().Set(kAnswered, all.Compact());
}

void Note(const std::string& action, const std::string& ids) {
  Json answered = Answered();
  for (const std::string& id : Text::Split(ids, ",")) {
    if (!id.empty()) answered.Set(id, action);
  }
  KeepAnswered(answered);
}

void Tell(const std::string& action, const std::string& ids) {
  const auto ignore = [](QVSAPI::ResponseStatus, const std::string&) {};
  if (action == QVSAPI::RequestVirality::ACTION_ACCEPT) return QVSAPI::RequestVirality::Accept(ids, ignore);
  QVSAPI::RequestVirality::Cancel(ids, ignore);
}

// A row must name its message, and its template if it names one, for the answer to reach the server.
bool IsReadableRow(const Json& row) {
  if (!row.IsObject() || !(row["id"].IsText() || row["id"].IsNumber()) || row["id"].AsText().empty()) return false;
  const Json& templateId = row["virality_id"];
  return !templateId.exists() || templateId.IsNull() || Text::Parse<int>(templateId.AsText()).has_value();
}

}  // namespace

Json::Items ServerRows(const std::string& reply) {
  const Json parsed = Json::TryParse(reply);
  const Json& response = parsed.Path("response");
  if (!response.IsObject() || response.Has("error")) return {};
  const Json& rows = response.Path("data");
  if (!rows.IsArray()) return {};
  const Json answered = Answered();
  Json stillListed = Json::Object();
  Json::Items open;
  for (const Json& row : rows.items()) {
    if (!IsReadableRow(row)) {
      Log::Warning("A mailbox row that cannot be read: {}", row.Compact());
      continue;
    }
    const std::string id = row["id"].AsText();
    if (!answered.Has(id)) {
      open.push_back(row);
      continue;
    }
    stillListed.Set(id, answered[id]);
    Tell(answered[id].AsText(), id);
  }
  KeepAnswered(stillListed);
  return open;
}

void Answer(const std::string& action, const std::string& ids) {
  Note(action, ids);
  Tell(action, ids);
}

std::vector<int> AvailableChests() {
  const UserData& user = UserData::instance();
  std::vector<int> available;
  for (const ZonePtr& zone : ZoneLibrary::instance->items) {
    for (const int id : zone->chests) {
      if (Contains(user.chests, id) || Contains(available, id)) continue;
      const auto chest = ChestLibrary::instance->GetItem(id);
      if (!chest) {
        Log::Error("Chest is null!! Zone id = {}; chest #{}", zone->id, id);
        continue;
      }
      if (user.levelStatistics.GetZoneStarCount(*zone) >= chest->starsNeeded()) available.push_back(id);
    }
  }
  return available;
}

int ChestTemplateId() {
  const std::string platform = PlatformCurrent::GetName();
  if (platform == PlatformFB::name) return ViralityLibrary::TYPE_OPEN_CHEST_FB;
  if (platform == PlatformVK::NAME || platform == PlatformOK::NAME) return ViralityLibrary::TYPE_OPEN_CHEST_VK_OK;
  return 0;
}

Json ChestRow(int chestId) {
  Json row = Json::Object({{"id", chestId}});
  if (const int templateId = ChestTemplateId()) row.Set("virality_id", templateId);
  row.Set("creation", QVExtension::GetTimestamp());
  row.Set("from_user", Json::Object({{"platform_id", 0}}));
  return row;
}

int ZoneOfChest(int chestId) {
  for (const ZonePtr& zone : ZoneLibrary::instance->items) {
    if (Contains(zone->chests, chestId)) return zone->id;
  }
  return 0;
}

bool OverLifeLimit(const ViralityLibItem& gift) {
  return gift.drops.GetLivesItem() && UserData::instance().lifeAcceptCount >= kDailyLives;
}

void PayGift(const ViralityLibItem& gift, const std::string& friendId, const std::string& messageId) {
  UserData& user = UserData::instance();
  // In the same write as the payment: a game that ends after it neither lists the gift again nor loses it.
  Note(QVSAPI::RequestVirality::ACTION_ACCEPT, messageId);
  user.ApplyDrops(gift.drops);
  for (const BoostDropItem& boost : gift.drops.GetBoostItems()) {
    LogTable::AddTransactionGifts(LogTable::TransactionType::VIRALITY, boost.libItem, boost.count);
  }
  if (const int coins = gift.drops.GetCurrency2Count(); coins > 0) {
    LogTable::AddTransactionGifts(LogTable::TransactionType::VIRALITY, 0, coins);
  }
  LogTable::AddTransactionVirality(gift.id, true, friendId, user.socialID, "accept");
  user.Save(true);

  if (gift.giveViralityID == 0) return;
  const auto reply = ViralityLibrary::instance->GetItem(gift.giveViralityID);
  if (!reply) return Log::Warning("The reply template {} is missing", gift.giveViralityID);
  const std::string text = ReplyText(reply->viralityText, user.firstName, user.sex);
  const std::string question = Text::Replace(LocaleManager::instance().GetItem("request-confirm"), "{text}", text);
  // Nothing is sent: the reply only tells the player what their friend will read.
  WindowsManager::instance->ShowConfirm(
      kReplyTitle, question, [text] { Log::Info("FINAL = {}", text); }, {}, "Confirm");
}

std::string ReplyText(const std::string& pattern, const std::string& firstName, const std::string& sex) {
  // The name goes in as it stands, never read as a pattern.
  std::string text = Text::Replace(pattern, kNamePlaceholder, firstName);
  if (text.find('}') == std::string::npos) return text;
  const bool masculine = sex == "2" || sex == "0";
  std::string result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '[') {
      const std::size_t end = text.find(']', at);
      if (end != std::string::npos) {
        if (!masculine) result += kFeminine;
        at = end;
        continue;
      }
    }
    if (text[at] != '{' && text[at] != ':' && text[at] != '}') result += text[at];
  }
  return result;
}

}  // namespace Mailbox
