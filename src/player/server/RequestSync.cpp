/*
 * Sends an account's progress, device facts and social profile to the server, and picks ids out of
 * library and zone URLs. Default decides when the request goes out and whether it must answer,
 * GetDefaultQuery fills it, and AddProgress chooses whose results it carries. That can be the
 * local account's, as long as no social account has taken them over. The caller's callback hears a
 * good reply before the adverts are updated from it.
 */
#include "player/server/RequestSync.h"

#include <regex>

#include "app/Main.h"
#include "app/native/DeviceInfo.h"
#include "app/settings/SettingsManager.h"
#include "app/settings/SharedPrefs.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Text.h"
#include "platform/Device.h"
#include "player/UserData.h"
#include "player/profile/UserDataManager.h"
#include "player/server/Server.h"
#include "shop/adverts/AdvertisementManager.h"
#include "social/friends/FriendsManager.h"

namespace QVSAPI {

namespace {

constexpr auto kSynchronizedAccount = SettingsManager::SETTINGS::synchronizedAccount;

struct Account {
  std::string platform, id;

  // Lets AddProgress see whether the progress comes from the synced account itself.
  bool operator==(const Account&) const = default;
};

// The local account, for as long as no social account has taken its progress over.
std::optional<Account> AccountToCarryOver() {
  // The setting holds an account key: "local_0" gives platform "local" and id "0", while "vk_77"
  // leaves nothing to carry over.
  const auto parts = Text::Split(SettingsManager::GetSettingValue(kSynchronizedAccount), "_");
  if (parts.size() < 2 || parts[0] != UserDataManager::kLocalPlatform) return std::nullopt;
  return Account{parts[0], parts[1]};
}

// Of two JSON arrays.
std::string Joined(const std::string& first, const std::string& second) {
  // The arrays "[1]" and "[2,3]" give "[1,2,3]"; an item found in both appears twice.
  Json all = Json::Parse(first);
  const Json more = Json::Parse(second);
  for (const Json& item : more.items()) all.Push(item);
  return all.Compact();
}

// A merged reply replaces the device's results and chests, so the server must first hear of all of them: also of what
// the account has won while its carry-over kept failing.
void AddProgress(Query& query, const Account& account, bool noResponse) {
  const UserData& user = UserData::instance();
  // With "local_0" still to carry over, a sync for vk 77 reads the progress of local_0. Otherwise
  // the source is the synced account.
  const Account source = AccountToCarryOver().value_or(account);
  std::string chests = user.ChestToJson(source.platform, source.id);
  std::string results = noResponse ? UserData::GetLevelStatisticToAuthorizeFromJson(source.platform, source.id)
                                   : UserData::GetAllLevelStatisticsFromJson(source.platform, source.id);
  // Both lists are sent only for a sync that will be merged, and only when the accounts differ, or
  // each result would go out twice.
  if (!noResponse && source != account) {
    chests = Joined(chests, user.ChestToJson(account.platform, account.id));
    results = Joined(results, UserData::GetAllLevelStatisticsFromJson(account.platform, account.id));
  }
  // Money comes from the source account alone; the two balances are not added up.
  query.Add("currency", std::to_string(UserData::GetMoneyToAuthorizeFromJson(source.platform, source.id)));
  query.Add("chest", chests);
  query.Add("level_statistics", results);
}

void AddSocialProfile(Query& query) {
  const UserData& user = UserData::instance();
  query.Add("first_name", user.firstName);
  query.Add("last_name", user.lastName);
  // A player without a picture sends no avatar field at all, rather than an entry with an empty
  // link.
  if (!user.avatar.empty()) {
    query.Add("avatar_info",
              Json::Array({Json::Object({{"link", user.avatar}, {"size", "50"}, {"square", "1"}})}).Compact());
  }
  query.Add("birthdate", user.bdate);
  query.Add("sex", user.sex);
  query.Add("app_friends", Text::Join(FriendsManager::GetAppFriendsSyncArray(), ","));
}

// A platform that the game does not know leaves the backend as it was.
SocialType SyncBackend() {
  const std::string platform = Request::GetPlatform();
  if (platform == "fb" || platform == UserDataManager::kLocalPlatform) return SocialType::FB;
  if (platform == "vk") return SocialType::VK;
  if (platform == "ok") return SocialType::OK;
  // Keeps the backend that the server object holds now; without Main there is none to ask, and FB
  // is taken.
  return Main::instance ? Main::instance->server->GetSocialType() : SocialType::FB;
}

std::string FirstCapture(const std::string& text, const char* pattern) {
  std::smatch match;
  // The pattern needs a group, whose text is the result. No match gives an empty text, which the
  // callers pass on.
  return std::regex_search(text, match, std::regex(pattern)) ? match.str(1) : "";
}

}  // namespace

void RequestSync::Default(const std::string& platformId, const std::string& socialId, Callback callback,
                          bool noResponse) {
  // The backend is fixed now, but the query is built when this runs, with the device id and
  // progress of that moment.
  const auto send = [=, backend = SyncBackend()](bool mustAnswer) {
    const Query query = GetDefaultQuery(platformId, socialId, noResponse);
    // Offline nothing goes out: a sync that waits hears so, but no request has failed.
    const bool goesOut = DeviceInfo::IsNetworkAvailable();
    const auto onReply = [=](ResponseStatus status, const std::string& text) {
      Guarded([&] { Call(callback, status, text); });
      if (status == ResponseStatus::READY) {
        AdvertisementManager::Instance().UpdateAds(text);
      } else if (goesOut) {
        Log::Error("Request Failed: {}", query.GetString());
      }
    };
    (mustAnswer ? SendOrFail : Send)(backend, query, onReply);
  };
  if (SharedPrefs::isInvoked) {
    Log::Info("---------- mobile sync already in progress: True");
    // By the time the id is ready an earlier network test is old, so this one must answer even
    // when no merge will follow.
    SharedPrefs::AddCallback([send] { send(true); });
  } else {
    // A sync that will be merged ends a sign-in or a step of the start, which tested the network long ago.
    send(!noResponse);
  }
}

Query RequestSync::GetDefaultQuery(const std::string& platformId, const std::string& socialId, bool noResponse) {
  const DeviceFacts device = Service<Device>().facts();
  Query query;
  query.Add("method", method);
  query.Add("action", "default");
  query.Add("no_response", noResponse ? "1" : "0");
  query.Add("language", Main::GetApplicationSystemLanguage());
  query.Add("device_os", device.operatingSystem);
  query.Add("app_version", DeviceInfo::BundleVersion());
  query.Add("device_name", device.model);
  query.Add("device_type", device.type);
  // Inverted: an active flag sends 0.
  query.Add("prompt_referal_level", UserData::instance().bulbulyatorActive ? "0" : "1");
  query.Add("device_language", DeviceInfo::SystemLanguage());
  AddProgress(query, {platformId, socialId}, noResponse);
  // Goes by the account passed in, whereas the signing key goes by the platform in the settings.
  query.Add("local", platformId == UserDataManager::kLocalPlatform ? "1" : "0");
  query.Add("platform", DeviceInfo::Platform());
  if (!socialId.empty()) query.Add("pid", socialId);
  AddSocialProfile(query);
  // Comes after all other fields, so that the signature covers them.
  AddRequiredFieids(query);
  return query;
}

std::string RequestSyncParser::GetLibraryUrl(const Json& token) { return token.Path("data/library_url").TextOr(""); }

// From "/lib_12_en_" this takes "12".
std::string RequestSyncParser::GetLibraryId(const std::string& url) { return FirstCapture(url, "/lib_([0-9]*)_"); }

std::string RequestSyncParser::GetLibraryLanguage(const std::string& url) {
  // The dot matches any one character: in "/lib_12_en_" the 1, the 2 and the underscore lead up to
  // "en".
  return FirstCapture(url, "[0-9]._([a-z]+)_");
}

// From "zone_170_5_" this takes "5": the first run of digits that has a digit and an underscore
// before it and an underscore after it.
std::string RequestSyncParser::GetZoneId(const std::string& url) { return FirstCapture(url, "[0-9]_([0-9]+)_"); }

std::string RequestSyncParser::GetZoneTimestamp(const std::string& url) {
  // From the same "zone_170_5_" this takes "170", the digits right after the word.
  return FirstCapture(url, "zone_([0-9]+)_[0-9]");
}

}  // namespace QVSAPI
