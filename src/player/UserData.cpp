/*
 * Holds the single player profile: Init fills it with a new player's values, and the other methods
 * change boosts, money, lives and counters, calling the change callbacks where listeners need to
 * know. The times of requests to friends decide who is left out of the lists of friends to ask.
 * Quest levels are drawn at random from a pool of dot ids, which is refilled from the level
 * library when it runs empty.
 */
#include "player/UserData.h"

#include "app/catalogs/Controls.h"
#include "app/settings/SettingsManager.h"
#include "app/util/QVExtension.h"
#include "base/Log.h"
#include "base/Text.h"
#include "level/catalogs/BoostLibrary.h"
#include "level/catalogs/LevelLibrary.h"
#include "mechanics/tutorial/TutorialLevel.h"
#include "social/friends/FriendData.h"

using QVExtension::GetTimestamp;

namespace {

constexpr int kStartingCoins = 160;
constexpr std::pair<int, int> kStartingBoosts[] = {
    {BoostLibrary::ID_GHOST_FIRE, 2}, {BoostLibrary::ID_FIRE_DROPS, 2},  {BoostLibrary::ID_MAGIC_CROSS, 2},
    {BoostLibrary::ID_MAGIC_WAND, 0}, {BoostLibrary::ID_MOVING_GEMS, 0}, {BoostLibrary::ID_MYSTICAL_VORTEX, 0},
    {BoostLibrary::ID_COLOR_BOMB, 0}, {BoostLibrary::ID_NUT_CRACKER, 0}};

void RemoveFriend(UserData::FriendList& friends, const std::string& id, bool byName) {
  // Removes the first match only, and leaves the list alone if there is none.
  const auto found = std::ranges::find_if(
      friends, [&](const auto& person) { return (byName ? person->Name() : person->SocialId()) == id; });
  if (found != friends.end()) friends.erase(found);
}

std::vector<int> QuestDots() {
  std::vector<int> dots;
  // Without a library there are no dots, which makes GetRandomTaskLevelList return an empty list
  // before it touches the library.
  if (!LevelLibrary::instance) return dots;
  for (const LevelPtr& level : LevelLibrary::instance->items) {
    if (level->isUsualType() && level->isQuest) dots.push_back(level->dotID);
  }
  return dots;
}

}  // namespace

UserData& UserData::instance() {
  static UserData profile;
  return profile;
}

void UserData::Init() {
  PlayerLifeData fullLives;
  // The whole object is replaced, so the callback is carried over; otherwise the listeners would
  // be lost.
  fullLives.onLifesChange = life.onLifesChange;
  life = fullLives;

  PlayerMoneyData purse;
  purse.AddCount(CurrencyLibrary::kCoinName, kStartingCoins);
  // Attached after AddCount, so the starting coins are not announced as a change.
  purse.onMoneyChange = money.onMoneyChange;
  money = purse;

  boosts = {};
  for (const auto& [id, count] : kStartingBoosts) boosts.Set(id, count);
  levelStatistics = {};
  tutorial = {};
  chests.clear();
  holdsGrant = false;

  name = "Quorvel";
  socialID = "0";
  bulbulyatorActive = true;
  appRateDone = shareFriendsDone = false;
  mainNotification = liveNotification = newsNotification = specialNotification = postsNotification = true;

  initTimestamp = sendRequestCount = secondaryPanel_requestCount = 0;
  friendsRequestLife = {};
  dailyBonusGrade = 1;
  completedTaskLevels.clear();
  dataToDailyBonus = {};

  lastSpecialOfferTimestamp = GetTimestamp();
  lastSpecialOfferState = SpecialOfferState::show;
  needShowRateApp = true;
  lastShowRateApp = lastHyperAdXShow = 0;
  supersaleRewardGiven = false;
  isShowTutorial = false;
  postIdTales = {LevelStatisticsData::kFirstZone};
}

void UserData::AddBoost(int id, int count) {
  // A negative stored count is taken as 0: adding 2 to -1 gives 2, not 1.
  boosts.Set(id, std::max(boosts.GetValue(id), 0) + count);
  onBoostCountChange();
}

void UserData::DecrementBoost(int boost) {
  // Boosts cost nothing while a tutorial level is unfinished.
  if (TutorialLevel::instance && !TutorialLevel::instance->tutorialComplete) return;
  // Never goes below 0: 3 becomes 2, while 0 and -1 both become 0.
  boosts.Set(boost, std::max(boosts.GetValue(boost), 1) - 1);
  onBoostCountChange();
}

void UserData::ApplyDrops(const Drops& drops) {
  for (const BaseDropItem* drop : drops.items()) ApplyDrop(drop);
}

void UserData::ApplyDrop(const BaseDropItem* drop) {
  // Coins and boosts that are given must outlast a profile that has no level results yet.
  if (const auto* coins = dynamic_cast<const MoneyDropItem*>(drop)) {
    NoteGrant();
    money.AddCount(coins->currency, coins->count);
  } else if (const auto* lives = dynamic_cast<const LifeDropItem*>(drop)) {
    // Full lives take no more from a drop, but the time below is updated either way.
    if (!life.isFull()) life.ChangeCount(lives->count);
    life.UpdateLastAutoIncrementTime();
  } else if (const auto* boost = dynamic_cast<const BoostDropItem*>(drop)) {
    NoteGrant();
    AddBoost(boost->libItem, boost->count);
  }
}

void UserData::SetViralityCount(int count) {
  messageCount = count;
  onMessageCountChange();
}

void UserData::LifesAcceptChange(int addLife) {
  // Adds to the count, whereas SetViralityCount replaces its own.
  lifeAcceptCount += addLife;
  onLifesAcceptChange();
}

void UserData::AddFriendsRequestLife(const std::string& friendId) {
  // Kept as text, which InitializeViralityFriends parses back.
  friendsRequestLife.Set(friendId, std::to_string(GetTimestamp()));
}

void UserData::InitializeViralityFriends(FriendList& appFriends, FriendList& appNotFriends) const {
  for (const auto& [id, askedAt] : friendsRequestLife) {
    // A friend stays hidden up to and including the lifetime: asked at 1000 with a lifetime of
    // 100, hidden at 1100 and listed again at 1101. A time that does not parse counts as 0, thus
    // long past. The 64-bit subtraction cannot overflow.
    if (std::int64_t{GetTimestamp()} - Text::Parse<int>(askedAt).value_or(0) > Controls::instance->viralityLifetime)
      continue;
    RemoveFriend(appFriends, id, false);
    // Facebook gives those who do not play no lasting id, so they are remembered by name.
    RemoveFriend(appNotFriends, id, SettingsManager::IsPlatform("fb"));
  }
}

void UserData::CheckLocalTimestamp(double interval) {
  constexpr int kMinute = 60;
  // 0 means that no period has begun, so the first call starts one.
  if (initTimestamp == 0) initTimestamp = GetTimestamp();
  // `interval` is in minutes: with 1.5, the count is cleared once more than 90 seconds have
  // passed.
  if (GetTimestamp() - initTimestamp <= interval * kMinute) return;
  initTimestamp = GetTimestamp();
  sendRequestCount = 0;
}

LevelPtr UserData::CurrentUnlockedLevel() const {
  return LevelLibrary::instance ? LevelLibrary::instance->GetItem(levelStatistics.currentLevel) : nullptr;
}

std::vector<LevelPtr> UserData::GetRandomTaskLevelList(int taskAmount) {
  // No more levels than there are quest dots, or the loop could not fill the list without repeats.
  taskAmount = std::min(taskAmount, Count(QuestDots()));
  std::vector<LevelPtr> levels;
  while (Count(levels) < taskAmount) {
    // With dots 5, 7 and 9, only 5 left in the pool and two levels wanted, 5 is drawn first, then
    // discarded here, and both levels come from the full pool.
    if (completedTaskLevels.empty()) levels.clear();  // A refilled pool could repeat what has been drawn.
    TryInitCompletedTaskLevels();
    const int dot = GetRandomTaskLevelDotIdAndRemoveItFromList();
    // A dot with no level in the library is used up without adding to the list, and the loop draws
    // again.
    if (LevelPtr level = LevelLibrary::instance->FindLevel(LevelLibItem::TYPE_USUAL, dot)) levels.push_back(level);
    Log::Info("quest dot id = {}", dot);
  }
  return levels;
}

void UserData::TryInitCompletedTaskLevels() {
  // The list holds the dots still to be drawn, not those already played, so empty means that the
  // round is over.
  if (completedTaskLevels.empty()) completedTaskLevels = QuestDots();
}

int UserData::GetRandomTaskLevelDotIdAndRemoveItFromList() {
  if (completedTaskLevels.empty()) return -1;
  // The index must stay below the count, so this relies on Range leaving out its upper end.
  const auto drawn = completedTaskLevels.begin() + EngineRandom::Range(0, Count(completedTaskLevels));
  // Copied before the erase, which invalidates the iterator.
  const int dot = *drawn;
  completedTaskLevels.erase(drawn);
  return dot;
}
