/*
 * Holds the parts of the tuning record that need code: the table that ties each key of the JSON
 * record to its member, the random decisions of the refill, and the store pages. The decisions
 * share one draw and differ in the probability that they pass to it, so they depend on the values
 * that Members has filled in. The store pages do not come from the record at all; they are looked
 * up in the settings of the environment on each call, so they work without an instance.
 */
#include "app/catalogs/Controls.h"

#include "base/Service.h"
#include "engine/EngineRandom.h"
#include "platform/Environment.h"

namespace {

// Compares one uniform draw with the probability. The comparison is strict, so a probability of 0
// never succeeds, even when the draw is 0. With 0.25, the draws from 0 to 4194303 out of 16777216
// succeed, which is exactly a quarter.
bool Decide(float probability) {
  // Whole steps keep the value below 1, so that a probability of 1 never fails.
  constexpr int kSteps = 1 << 24;
  // A float holds whole numbers up to 2^24 exactly, so neither the cast nor the division rounds.
  // The largest draw, 16777215, stays just below 1; with more steps it could round up to 1 and
  // break the rule above.
  return static_cast<float>(EngineRandom::Range(0, kSteps)) / kSteps < probability;
}

// Falls back to empty text, so a caller has to be ready for a store without a page.
std::string StorePage(std::string_view store) { return Service<Environment>().Setting("storePages")[store].TextOr(""); }

}  // namespace

std::string Controls::ANDROID_MARKET_URL() { return StorePage("android"); }
std::string Controls::IOS_APPSTORE_URL() { return StorePage("ios"); }

bool Controls::GenerateMovableGarbageGenerationDecision() const { return Decide(movableGarbageGenerationProbability); }

bool Controls::GenerateAntilineGarbageGenerationDecision() const {
  return Decide(antilineGarbageGenerationProbability);
}

bool Controls::GenerateExtraTimeGenerationDecision() const { return Decide(extraTimeGenerationProbability); }

// The quoted text is the key in the stored record and the second argument is the member bound to
// it. A member can be renamed freely, but a changed key no longer matches the existing data. A new
// tunable needs a line here as well as its declaration, or it keeps its initial value.
void Controls::Members(RecordIO& io) {
  io("antilineGarbageGenerationProbability", antilineGarbageGenerationProbability);
  io("antilineGarbageHitScore", antilineGarbageHitScore);
  io("authTriggerEnabled", authTriggerEnabled);
  io("authTriggerLevel", authTriggerLevel);
  // Being an exclusive bound, an interval of 5 allows at most 4 moves between two arrivals.
  io("birdAppearTurnsMaxInterval", birdAppearTurnsMaxInterval);
  io("blockHitScore", blockHitScore);
  // Carried as one text with its commas; nothing here splits it or checks the ids.
  io("blockIDs", blockIDs);
  io("blowClewCount", blowClewCount);
  io("bombHitScoreCoef", bombHitScoreCoef);
  io("bongTriggerEnabled", bongTriggerEnabled);
  io("bongTriggerLevel", bongTriggerLevel);
  io("bubbleLayerDecrementValue", bubbleLayerDecrementValue);
  io("bubbleLayerDecrementValueByMatch", bubbleLayerDecrementValueByMatch);
  io("bulbulyatorOnAwake", bulbulyatorOnAwake);
  io("clewGenerationCount", clewGenerationCount);
  io("clewHitScoreCoef", clewHitScoreCoef);
  io("coinGenerationCount", coinGenerationCount);
  io("colorBombHitScoreCoef", colorBombHitScoreCoef);
  io("colorShellCellElementIDs", colorShellCellElementIDs);
  // A divisor, not a factor: with a coefficient of 5, 10 leftover seconds become 2 line gems.
  io("convertingTimeToLineGemCoef", convertingTimeToLineGemCoef);
  io("convertingTimeToScore", convertingTimeToScore);
  io("convertingTurnsToLineGemCoef", convertingTurnsToLineGemCoef);
  io("convertingTurnsToScore", convertingTurnsToScore);
  io("daily_bonus_invite_enabled", daily_bonus_invite_enabled);
  io("daily_bonus_invite_reward", daily_bonus_invite_reward);
  io("dailyQuestDrop", dailyQuestDrop);
  io("deltaHideAfterCancelSpecialOffer", deltaHideAfterCancelSpecialOffer);
  io("deltaHideSpecialOffer", deltaHideSpecialOffer);
  io("deltaShowSpecialOffer", deltaShowSpecialOffer);
  io("extraTimeBonus", extraTimeBonus);
  io("extraTimeGenerationProbability", extraTimeGenerationProbability);
  io("fogHitScore", fogHitScore);
  io("free_moves_enabled", free_moves_enabled);
  io("gemFallAcceleration", gemFallAcceleration);
  io("gemFallMaxDiagonalSpeed", gemFallMaxDiagonalSpeed);
  io("gemFallMaxSpeed", gemFallMaxSpeed);
  io("gemHintDelayTime", gemHintDelayTime);
  io("helpURL", helpURL);
  io("iceHitScore", iceHitScore);
  io("level_desing", level_desing);
  io("lifeAutoIncrementPeriod", lifeAutoIncrementPeriod);
  io("lineHitScoreCoef", lineHitScoreCoef);
  io("logAvailable", logAvailable);
  io("logKibanaAvailable", logKibanaAvailable);
  io("movableGarbageGenerationProbability", movableGarbageGenerationProbability);
  io("movableGarbageHitScore", movableGarbageHitScore);
  io("rateTriggerEnabled", rateTriggerEnabled);
  io("rateTriggerLevel", rateTriggerLevel);
  io("ravelIDs", ravelIDs);
  io("restrictionFailedBoostPriceDelta", restrictionFailedBoostPriceDelta);
  io("runeAppearTurnsMaxInterval", runeAppearTurnsMaxInterval);
  io("runeGoalScore", runeGoalScore);
  io("secondary_goal_panel_limit", secondary_goal_panel_limit);
  io("secondaryGoalPanelEnabled", secondaryGoalPanelEnabled);
  io("sendRequestLimit", sendRequestLimit);
  io("shellHitScore", shellHitScore);
  io("shellIDs", shellIDs);
  io("shellPearlIDs", shellPearlIDs);
  io("showNotificationPopup", showNotificationPopup);
  io("timeForRateAppWindowAfterLastShowing", timeForRateAppWindowAfterLastShowing);
  io("timeRestrictionFailedBoostPriceDelta", timeRestrictionFailedBoostPriceDelta);
  io("turnRestrictionFailedBoostPriceDelta", turnRestrictionFailedBoostPriceDelta);
  io("underConstructionTriggerLevel", underConstructionTriggerLevel);
  io("viralityLevelWon", viralityLevelWon);
  io("viralityLevelWonBest", viralityLevelWonBest);
  io("viralityLevelWonOutran", viralityLevelWonOutran);
  io("viralityLifetime", viralityLifetime);
  // This key and the next differ in spelling alone, yet they are separate entries with separate
  // members, so neither stands in for the other.
  io("window_return_friend_reward_count", window_return_friend_reward_count);
  io("windowReturnFriendRewardCount", windowReturnFriendRewardCount);
  io("supersaleRewardValue", supersaleRewardValue);
  io("supersaleAndroidBundleId", supersaleAndroidBundleId);
  io("supersaleIosUrlScheme", supersaleIosUrlScheme);
  io("supersaleIsOn", supersaleIsOn);
  io("supersaleIosAppId", supersaleIosAppId);
  // Stays a text of two numbers, lowest first; whoever uses the range has to take it apart.
  io("levelSeedRange", levelSeedRange);
  io("countOfGenerateGemsAfterWin", countOfGenerateGemsAfterWin);
}
