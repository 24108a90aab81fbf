/*
 * Builds, compares and applies the text that a cloud save holds. UserDataManager::IsLocal chooses
 * the format on each path: the whole save as JSON for a local player, marked parts joined by "@"
 * for a social one. Compare reads only the level and the coins, to decide whether the player must
 * choose, and puts up with a damaged copy. Apply is strict: it checks the copy first and only then
 * changes the profile.
 */
#include "player/cloud/CloudCopy.h"

#include "base/Log.h"
#include "base/Service.h"
#include "base/Text.h"
#include "level/catalogs/LevelLibrary.h"
#include "platform/Preferences.h"
#include "player/UserData.h"
#include "player/cloud/CloudDelegate.h"
#include "player/profile/UserDataManager.h"
#include "ui/windows/WindowsManager.h"

namespace Quorvel::Native::Crossplatform::Cloud {

namespace {

// Positions of the parts in a social copy once its marker is gone. They must follow the order in
// which Make joins the texts.
enum Part { kMoney, kBoosts, kBonusScreen, kDailyGrade, kDailyDate, kPartnerReward, kPartCount };

constexpr std::string_view kMarker = Cloud_CONST::AUTH_SAVE_PREFIX;

// What the player is shown of each side.
struct Summary {
  int level = 0, coins = 0;

  bool operator==(const Summary&) const = default;
};

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

// Ignores case and outer blanks, so the "True" that FlagText writes is recognised. Other text, an
// empty part included, reads as false.
bool ReadsAsTrue(std::string_view text) {
  return std::ranges::equal(Text::Trim(text), std::string_view("true"), {},
                            [](unsigned char c) { return std::tolower(c); });
}

bool IsMarked(const std::string& copy) {
  if (copy.size() >= kMarker.size()) Log::Info("=== prefix = {}", copy.substr(0, kMarker.size()));
  return copy.starts_with(kMarker);
}

// Missing parts are empty.
std::vector<std::string> SocialParts(std::string copy) {
  if (IsMarked(copy)) {
    Log::Info("=== lishnee");
    // The one character more is the "@" behind the marker: "auth_save@a@b" becomes "a@b". A copy
    // that is nothing but the marker becomes empty, as erase stops at the end.
    copy.erase(0, kMarker.size() + 1);
  }
  Log::Info("=== tempGameData: {}", copy);
  std::vector<std::string> parts = Text::Split(copy, "@");
  // Makes each Part a valid index. A copy made without the partner reward has five parts and gains
  // an empty sixth; surplus parts are cut off.
  parts.resize(kPartCount);
  return parts;
}

// A level that this catalog lacks shows as its id, so that a copy from a newer game still counts as different.
int DotOf(int levelId) {
  const LevelPtr level = LevelLibrary::instance ? LevelLibrary::instance->GetItem(levelId) : nullptr;
  return level ? level->dotID : levelId;
}

// What cannot be read stays as it is in `summary`.
Summary ReadSummary(const std::string& copy, Summary summary) {
  try {
    // A social copy tells only the coins, so its level stays the local one. A local player's
    // marked copy is not read at all: the summary comes back unchanged, and Compare finds no
    // difference.
    if (!UserDataManager::IsLocal()) {
      const std::string money = SocialParts(copy)[kMoney];
      Log::Info("=== Money json : {}", money);
      summary.coins = Json::Parse(money)[CurrencyLibrary::kCoinName].AsInt();
    } else if (!IsMarked(copy)) {
      const Json save = Json::Parse(copy);
      summary.level = DotOf(save["statistics"]["currentLevel"].AsInt());
      summary.coins = save["money"][CurrencyLibrary::kCoinName].AsInt();
    }
  } catch (const ::Error& error) {
    Log::Warning("Caught exception! Can't parse cloud data for local user. Error text: {}", error.what());
  }
  return summary;
}

Json ParseCounts(const std::string& part) {
  Json counts = Json::Parse(part);
  // Valid JSON that is not an object, such as 5 or [], is refused here, before it can reach the
  // profile.
  if (!counts.IsObject()) throw ::Error("{} is not an object", part);
  return counts;
}

void ApplyLocal(const std::string& copy) {
  // Parsing and checking must come first, because SaveData already replaces the stored save.
  // LoadFromSave then brings the running profile in line with it.
  UserData::CheckSave(Json::Parse(copy));
  UserData::instance().SaveData(copy);
  UserData::instance().LoadFromSave(false);
}

void ApplySocial(const std::string& copy, CloudCopy::Parts which) {
  const std::vector<std::string> parts = SocialParts(copy);
  const char* const kLabels[kPartCount] = {"Money data",
                                           "Boost data",
                                           "Bulbulyator Active",
                                           "Daily bonus grade",
                                           "Daily bonus last taken",
                                           "Supersale reward given"};
  for (int part = 0; part < kPartCount; ++part) Log::Info("{} : {}", kLabels[part], parts[part]);
  // Money and boosts are parsed and checked before the first change to the profile, so a copy
  // damaged there throws while the profile is still whole.
  const Json goods = Json::Object({{"money", ParseCounts(parts[kMoney])}, {"boosts", ParseCounts(parts[kBoosts])}});
  UserData::CheckMoneyAndBoost(goods);

  UserData& user = UserData::instance();
  user.ParseMoney(goods["money"], true);
  user.ParseBoosts(goods["boosts"], true);
  user.tutorial.PassScenario(0);
  user.bulbulyatorActive = ReadsAsTrue(parts[kBonusScreen]);
  // Unlike money and boosts, a missing or unreadable grade does not refuse the copy; it counts as
  // 0.
  user.dailyBonusGrade = Text::Parse<int>(parts[kDailyGrade]).value_or(0);
  Log::Info("-== db day set to {}", user.dailyBonusGrade);
  // Without its part the flag would read as false and wipe out one that is already set, so it is
  // touched only when the caller's copies carry it.
  if (which == CloudCopy::Parts::All) user.supersaleRewardGiven = ReadsAsTrue(parts[kPartnerReward]);
  user.isCloudAuthSynced = true;
  user.cloudMoneyTmp = 0;
  user.NoteGrant();
  user.Save(false);
}

}  // namespace

std::string CloudCopy::Make(Parts parts) {
  // This is the stored save and not the running profile, so progress that has not been saved yet
  // is missing from it.
  if (UserDataManager::IsLocal()) return Service<Preferences>().Get(UserDataManager::GetCurrentUserDataPlatform());
  const UserData& user = UserData::instance();
  std::vector<std::string> texts = {std::string(kMarker),
                                    user.SerializeMoney().Indented(),
                                    user.SerializeBoosts().Indented(),
                                    FlagText(user.bulbulyatorActive),
                                    std::to_string(user.dailyBonusGrade),
                                    user.dailyBonusLastTaken.ToString()};
  // The reward comes last, so that leaving it out shifts no other part.
  if (parts == Parts::All) texts.emplace_back(FlagText(user.supersaleRewardGiven));
  return Text::Join(texts, "@");
}

void CloudCopy::Compare(const std::string& copy) {
  Log::Info("=== Handle Save : {}", copy);
  const UserData& user = UserData::instance();
  const Summary local{DotOf(user.levelStatistics.currentLevel), user.money.coins()};
  // Starts from the local numbers, so whatever cannot be read shows as no difference.
  const Summary cloud = ReadSummary(copy, local);
  Log::Info("=== Cloud level : {}", cloud.level);
  Log::Info("=== Cloud money : {}", cloud.coins);
  Log::Info("=== Local level : {}", local.level);
  Log::Info("=== Local money : {}", local.coins);

  // Equal numbers settle the matter only for a local player: level 12 with 300 coins on both sides
  // finishes with Same, while 350 coins in the cloud open the window. A social player gets the
  // window even when the numbers agree.
  if (UserDataManager::IsLocal() && cloud == local) {
    Log::Info("=== Cloud and local data are same");
    CloudDelegate::InvokeOnFinish(ECloudStatusCode::Same);
    return;
  }
  Log::Info("=== Show Cloud Compare Window for {}", UserDataManager::IsLocal() ? "local" : "auth user");
  WindowsManager::instance->HideLoading();
  WindowsManager::instance->ShowCloudProgress({std::to_string(local.level), std::to_string(local.coins)},
                                              {std::to_string(cloud.level), std::to_string(cloud.coins)});
}

void CloudCopy::Apply(const std::string& copy, Parts parts) {
  UserDataManager::IsLocal() ? ApplyLocal(copy) : ApplySocial(copy, parts);
}

}  // namespace Quorvel::Native::Crossplatform::Cloud
