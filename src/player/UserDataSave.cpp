// The profile as a text, and when it is written. docs/saves.md describes the format.

#include "app/util/QVExtension.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Text.h"
#include "level/catalogs/BoostLibrary.h"
#include "platform/Preferences.h"
#include "player/UserData.h"
#include "player/cloud/CloudDelegate.h"
#include "player/profile/SaveValues.h"
#include "player/profile/UserDataManager.h"

using namespace SaveValues;

namespace {

// Of the payments credited, only those the store has not yet heard to be complete can come again: a few are enough.
constexpr char kCreditedPurchases[] = "creditedPurchases";
// When a 17th payment is noted, the oldest of the 16 is forgotten.
constexpr int kPurchasesRemembered = 16;

// Oldest first. Nothing is cached: the list is parsed from the preferences at each call, and a
// missing or unreadable one counts as empty.
std::vector<std::string> CreditedPurchases() {
  std::vector<std::string> credited;
  const Json stored = Json::TryParse(Service<Preferences>().Get(kCreditedPurchases));
  if (!stored.IsArray()) return credited;
  for (const Json& id : stored.items()) credited.push_back(id.AsText());
  return credited;
}

// A save that is absent, or whose level table is empty, has none.
bool HasResults(const Json& save) { return save.Path("statistics/level").size() > 0; }

// Some members are JSON inside a text.
Json Unpacked(const Json& member) { return Json::TryParse(member.TextOr("")); }

}  // namespace

// With results the profile is written, and copied to the cloud if asked. Without them it is
// written only if it holds a grant and the stored text has no results either, and it never goes to
// the cloud. The local text is written before the cloud is tried.
void UserData::Save(bool saveToCloud) {
  Log::Info("=== Saving game");
  const bool hasResults = !levelStatistics.dict.empty();
  if (!hasResults && (!holdsGrant || IsBehindStored())) return;
  SaveData(MakeJsonData());
  if (saveToCloud && hasResults) SaveInCloud();
}

bool UserData::IsBehindStored() const {
  // The stored text is read only when the live results are empty. A damaged one is set aside by
  // that read and no longer counts, so a grant may then be saved in its place.
  return levelStatistics.dict.empty() && HasResults(ReadStored(UserDataManager::GetCurrentUserDataPlatform()));
}

void UserData::SaveData(const std::string& text) { UserDataManager::SetUserData(text); }

// The keys are a contract with the Parse methods below and differ from some field names, such as
// "bulbulyator" or "secondaryPanel_reqCount", so rename them on both sides or not at all.
// CheckSave demands boosts, life, money, statistics/level and tutorial: a text without one of them
// is set aside when next read. IsCloudChainInited, cloudMoneyTmp and holdsGrant are not stored.
std::string UserData::MakeJsonData() const {
  Json save = Json::Object({
      {"session_count", session},
      {"boosts", SerializeBoosts()},
      {"life", life.ToJson()},
      {"money", SerializeMoney()},
      {"statistics", SerializeStatistics()},
      {"virality", messageCount},
      {"dataToDailyBonus", SerializeDataToDailyBonus()},
      {"tutorial", tutorial.ToJson()},
      {"uid", TextOrNull(uid)},
      {"socialID", TextOrNull(socialID)},
      {"socialUID", TextOrNull(socialUID)},
      {"paid_sum", paidSum},
      {"platformMobileLogId", TextOrNull(platformMobileLogId)},
      {"name", TextOrNull(name)},
      {"bulbulyator", bulbulyatorActive},
      {"appRate", appRateDone},
      {"shareFriends", shareFriendsDone},
      {"firstName", TextOrNull(firstName)},
      {"lastName", TextOrNull(lastName)},
      {"bdate", TextOrNull(bdate)},
      {"sex", TextOrNull(sex)},
      {"avatar", TextOrNull(avatar)},
      {"localTimestamp", initTimestamp},
      {"sendRequestCount", sendRequestCount},
      {"secondaryPanel_reqCount", secondaryPanel_requestCount},
      {"friendsRequestLife", SerializeFriendsRequestLife()},
      {"secondaryPanelLastReq", secondaryPanel_lastRequest.ticks},
      {"dailyBonusLastTaken", dailyBonusLastTaken.ticks},
      {"dailyBonusLastSeen", dailyBonusLastSeen.ticks},
      {"dailyBonusLastInc", dailyBonusLastInc.ticks},
      {"dailyBonusGrade", dailyBonusGrade},
      {"isShowTutorial", isShowTutorial},
      {"needShowRateApp", needShowRateApp},
      {"supersaleRewardGiven", supersaleRewardGiven},
      {"lastShowRateApp", lastShowRateApp},
      {"MainNotification", mainNotification},
      {"LiveNotification", liveNotification},
      {"NewsNotification", newsNotification},
      {"SpecialNotification", specialNotification},
      {"PostsNotification", postsNotification},
      {"isCloudAuthSynced", isCloudAuthSynced},
      {"lastHyperAdXShow", lastHyperAdXShow},
      {"lastSpecialOfferTimestamp", lastSpecialOfferTimestamp},
      {"specialOfferState", static_cast<int>(lastSpecialOfferState)},
      {"integrations", Text::Join(integrations, ",")},
      {"advRevardLastTakeTime", advRevardLastTakeTime},
      {"country", TextOrNull(country)},
  });
  return save.Indented();
}

// Ids and counts both go as texts: five of boost 3 become {"3": "5"}. ParseBoosts turns both back
// into numbers.
Json UserData::SerializeBoosts() const {
  Json json = Json::Object();
  for (const auto& [id, count] : boosts) json.Set(std::to_string(id), std::to_string(count));
  return json;
}

// HasResults looks at "level" in this object, and so decides through it whether a profile may be
// overwritten. The chests are packed into one value here, and ParseFeatures, not levelStatistics,
// reads them back.
Json UserData::SerializeStatistics() const {
  return Json::Object({{"currentLevel", levelStatistics.CurrentLevelJson()},
                       {"lastPassedLevel", levelStatistics.LastPassedLevelJson()},
                       {"currentZoneID", levelStatistics.CurrentZoneId()},
                       {"level", levelStatistics.ToJson()},
                       {"chest", Concat(chests)},
                       {"completedTaskLevels", Concat(completedTaskLevels)}});
}

// Gives a text that holds JSON, such as {"id":12,"score":3400}, so reading it takes a second
// parse, done by Unpacked. With no task waiting both numbers are 0.
std::string UserData::SerializeDataToDailyBonus() const {
  return Json::Object({{"id", dataToDailyBonus[0]}, {"score", dataToDailyBonus[1]}}).Compact();
}

std::string UserData::SerializeFriendsRequestLife() const {
  Json json = Json::Array();
  for (const auto& [id, time] : friendsRequestLife) json.Push(Json::Object({{"id", id}, {"time", time}}));
  return json.Compact();
}

// The way to a stored save for loading, for checking and for the accounts a sync sends. What it
// returns has already been parsed to the end once by CheckSave, so a caller can load it without
// failing halfway and leaving a profile half filled.
Json UserData::ReadStored(const std::string& key) {
  const auto& preferences = Service<Preferences>();
  // A key that was never written is no damage, so it is neither logged nor set aside.
  if (!preferences.Has(key)) return {};
  try {
    Json data = Json::Parse(preferences.Get(key));
    CheckSave(data);
    return data;
  } catch (const Error& error) {
    Log::Warning("The save {} is damaged, and has been set aside: {}", key, error.what());
    // From here on the key counts as having no save, and a new one can be written under it without
    // destroying the damaged text.
    UserDataManager::SetAside(key);
    return {};
  }
}

// Costs a full trial load, and sets a damaged save aside like any other read.
bool UserData::HasLocalCopy() const { return ReadStored(UserDataManager::GetCurrentUserDataPlatform()).exists(); }

// The save is read and checked before anything is cleared, so a missing or damaged one leaves the
// live profile as it is.
void UserData::LoadFromSave(bool moneyAndBoost) {
  const Json data = ReadStored(UserDataManager::GetCurrentUserDataPlatform());
  if (!data.exists()) return;
  Clean();
  // ParseBoosts sets the counts it finds and removes none, so a boost that the save lacks would
  // otherwise survive the load.
  boosts = {};
  // Only a grant gets a text without results written, and the rest of it must be loaded before it is written again.
  holdsGrant = !moneyAndBoost && !HasResults(data);
  // After loading only money and boosts, the results are empty and no grant is noted. Save then
  // writes nothing, and even a later grant isn't written while the stored text has results, which
  // protects the progress on disk.
  moneyAndBoost ? ParseMoneyAndBoost(data) : ParseData(data);
  // Done here and not in ParseData, because CheckSave runs ParseData as a trial, and a trial must
  // not write to the preferences.
  AdoptCreditedPurchases(data);
}

bool UserData::WasCredited(const std::string& transactionId) { return Contains(CreditedPurchases(), transactionId); }

void UserData::NoteCredited(const std::string& transactionId) {
  std::vector<std::string> credited = CreditedPurchases();
  // Checked before the list is trimmed, so noting a payment twice doesn't push another one out. It
  // keeps its old place and isn't moved to the end.
  if (Contains(credited, transactionId)) return;
  if (Count(credited) >= kPurchasesRemembered) credited.erase(credited.begin());
  credited.push_back(transactionId);
  // Written with the coins, at the next flush.
  Service<Preferences>().Set(kCreditedPurchases, Json::ArrayOf(credited).Compact());
}

// MakeJsonData doesn't write this member, so the next save drops it from the profile; by then the
// ids are in the preferences.
void UserData::AdoptCreditedPurchases(const Json& data) {
  if (const Json& payments = data[kCreditedPurchases]; payments.IsArray()) {
    for (const Json& id : payments.items()) NoteCredited(id.AsText());
  }
}

void UserData::CheckSave(const Json& data) {
  // Parsing accepts many absent members and falls back to defaults, so the parts that a save can't
  // do without are asked for by name first.
  for (const char* member : {"boosts", "life", "money", "statistics/level", "tutorial"}) {
    if (!IsGiven(data.Path(member))) throw Error("\"{}\" is missing", member);
  }
  // The trial runs on a throwaway profile whose values are then dropped. This holds only as long
  // as nothing under ParseData writes to UserData::instance() or to anything else that outlives
  // the object.
  UserData().ParseData(data);
}

// Expects a profile that was just cleared or built: several of the steps add to what is there, or
// keep a field when its member is absent.
void UserData::ParseData(const Json& data) {
  ParseBoosts(data, false);
  life.LoadFromSave(data["life"]);
  ParseMoney(data, false);
  levelStatistics.LoadFromSave(data["statistics"]);
  SetViralityCount(IntOr(data["virality"], 0));
  tutorial.LoadFromSave(data["tutorial"]);
  ParseViralityFriends(data);
  ParseDataToDailyBonus(data);
  ParseIdentity(data);
  ParseFeatures(data);
}

void UserData::ParseMoneyAndBoost(const Json& data) {
  ParseBoosts(data, false);
  ParseMoney(data, false);
}

void UserData::ParseBoosts(const Json& data, bool raw) {
  // A count replaces the present one and isn't added to it, so parsing the same data twice changes
  // nothing.
  for (const auto& [id, count] : MembersOf(raw ? data : data["boosts"])) boosts.Set(Json(id).AsInt(), count.AsInt());
  // These two have an entry after every load, with a count of 0 if the data doesn't name them.
  for (const int id : {BoostLibrary::ID_COLOR_BOMB, BoostLibrary::ID_NUT_CRACKER}) {
    if (!boosts.ContainsKey(id)) AddBoost(id, 0);
  }
}

void UserData::ParseMoney(const Json& data, bool raw) { money.LoadFromSave(raw ? data : data["money"]); }

// An absent or unreadable text leaves the list alone. If a friend appears twice, the later entry
// wins.
void UserData::ParseViralityFriends(const Json& data) {
  const Json requests = Unpacked(data["friendsRequestLife"]);
  if (!requests.IsArray()) return;
  for (const Json& request : requests.items()) {
    friendsRequestLife.Set(request.Path("id").TextOr(""), request.Path("time").TextOr(""));
  }
}

void UserData::ParseDataToDailyBonus(const Json& data) {
  const Json task = Unpacked(data["dataToDailyBonus"]);
  // Without a stored task the pair keeps its value; with one, a missing number becomes 0.
  if (task.size() > 0) dataToDailyBonus = {IntOr(task.Path("id"), 0), IntOr(task.Path("score"), 0)};
}

void UserData::ParseIdentity(const Json& data) {
  // The pairs hold references, so the loop below writes straight into the fields.
  const std::pair<const char*, std::string&> texts[] = {{"uid", uid},
                                                        {"socialUID", socialUID},
                                                        {"socialID", socialID},
                                                        {"platformMobileLogId", platformMobileLogId},
                                                        {"firstName", firstName},
                                                        {"lastName", lastName},
                                                        {"bdate", bdate},
                                                        {"sex", sex},
                                                        {"avatar", avatar},
                                                        {"country", country}};
  for (const auto& [key, field] : texts) {
    // A text that the save lacks keeps its present value, unlike the name below, which becomes
    // empty.
    if (data.Has(key)) field = data[key].AsText();
  }
  name = data["name"].TextOr("");
  paidSum = IntOr(data["paid_sum"], paidSum);
  // A count already known, for instance from a sync, wins over the saved one: 7 stays 7 even if
  // the save says 5, while 0 becomes 5.
  if (session == 0) session = IntOr(data["session_count"], 0);
}

// A fallback that is the field itself keeps its value.
void UserData::ParseFeatures(const Json& data) {
  bulbulyatorActive = BoolOr(data["bulbulyator"], true);
  appRateDone = BoolOr(data["appRate"], false);
  shareFriendsDone = BoolOr(data["shareFriends"], false);

  initTimestamp = IntOr(data["localTimestamp"], 0);
  sendRequestCount = IntOr(data["sendRequestCount"], 0);
  secondaryPanel_requestCount = IntOr(data["secondaryPanel_reqCount"], 0);
  // Braced because the save holds bare ticks, which need 64 bits, and DateTime is built from them.
  secondaryPanel_lastRequest = {Int64Or(data["secondaryPanelLastReq"], 0)};

  dailyBonusLastTaken = {Int64Or(data["dailyBonusLastTaken"], 0)};
  dailyBonusLastSeen = {Int64Or(data["dailyBonusLastSeen"], 0)};
  dailyBonusLastInc = {Int64Or(data["dailyBonusLastInc"], 0)};
  dailyBonusGrade = IntOr(data["dailyBonusGrade"], 1);

  isShowTutorial = BoolOr(data["isShowTutorial"], isShowTutorial);
  needShowRateApp = BoolOr(data["needShowRateApp"], true);
  // The time of the last prompt is read only while the prompt is still wanted.
  if (needShowRateApp) lastShowRateApp = IntOr(data["lastShowRateApp"], lastShowRateApp);
  lastHyperAdXShow = IntOr(data["lastHyperAdXShow"], lastHyperAdXShow);
  supersaleRewardGiven = BoolOr(data["supersaleRewardGiven"], supersaleRewardGiven);
  // A save without this member counts from the moment of loading; 0 would make the last offer look
  // very old.
  lastSpecialOfferTimestamp = IntOr(data["lastSpecialOfferTimestamp"], QVExtension::GetTimestamp());
  // Stored as the enum's number, so renumbering SpecialOfferState would change the meaning of
  // saves already written.
  lastSpecialOfferState = static_cast<SpecialOfferState>(IntOr(data["specialOfferState"], 0));
  advRevardLastTakeTime = IntOr(data["advRevardLastTakeTime"], advRevardLastTakeTime);

  // Joined with commas by MakeJsonData, so a zone's name must not contain one.
  if (data.Has("integrations")) integrations = Text::Split(data["integrations"].AsText(), ",");
  if (const Json& opened = data.Path("statistics/chest"); opened.exists()) chests = SplitInts(opened);

  mainNotification = BoolOr(data["MainNotification"], mainNotification);
  liveNotification = BoolOr(data["LiveNotification"], liveNotification);
  newsNotification = BoolOr(data["NewsNotification"], newsNotification);
  specialNotification = BoolOr(data["SpecialNotification"], specialNotification);
  postsNotification = BoolOr(data["PostsNotification"], postsNotification);
  isCloudAuthSynced = BoolOr(data["isCloudAuthSynced"], isCloudAuthSynced);
}

// A social player's id must be known before this is called, since with an empty socialID the name
// is the same as the local player's.
std::string UserData::CloudSaveName() const {
  return Cloud_CONST::MAIN_SAVE + (UserDataManager::IsLocal() ? "" : socialID);
}

void UserData::SaveInCloud() {
  Log::Info("=== Trying to save in cloud");
  if (!CloudDelegate::instance) return;
  if (!IsCloudChainInited) {
    Log::Info("=== Cloud save failed: isCloudChainInited is false");
    return;
  }
  const bool social = !UserDataManager::IsLocal();
  // A social player who has taken the copy skips both guards. A local player must have had the
  // copy read; a social one must also hold at least the coins of the copy that was not taken.
  if (!(social && isCloudAuthSynced)) {
    // The copy may hold progress that nobody has looked at, or more coins than this device has.
    if (!CloudDelegate::instance->WasRead(CloudSaveName())) return;
    // With 500 coins in that copy, a device holding 300 doesn't overwrite it; one holding 500
    // does.
    if (social && money.coins() < cloudMoneyTmp) return;
  }
  CloudDelegate::instance->SaveToCloud(CloudSaveName());
}

// Asks for none of SaveInCloud's conditions: the copy is deleted even if it was never read.
void UserData::DeleteCloudSave() {
  Log::Info("=== Trying to delete cloud save");
  if (CloudDelegate::instance) CloudDelegate::instance->DeleteSave(CloudSaveName());
}

// Unlike ReadStored, this neither checks the save nor sets it aside, and a text that isn't JSON
// makes it throw.
Json UserData::LoadData() const { return Json::Parse(UserDataManager::GetUserData()); }

std::string UserData::GetUserFilePath(const std::string& platform, const std::string& id) {
  return UserDataManager::GetUserDataFilePath(platform, id);
}

std::string UserData::GetCurrentUserFilePath() { return UserDataManager::GetCurrentUserDataFilePath(); }
