#pragma once

#include <memory>
#include <string>

#include "level/records/Drops.h"

// The game-wide tuning record, content/catalogs/controls.json. Times are in seconds, chances from 0 to 1.
class Controls : public std::enable_shared_from_this<Controls> {
public:
  static inline std::shared_ptr<Controls> instance;

  // The game's store pages, which are settings of the build.
  static std::string ANDROID_MARKET_URL();
  static std::string IOS_APPSTORE_URL();
  static std::string AMAZON_STORE_URL() { return ""; }

  // Makes this the record in use. It cannot fail.
  void Init() { instance = shared_from_this(); }

  // These draw from the engine's source, not from the level's seed.
  bool GenerateMovableGarbageGenerationDecision() const;
  bool GenerateAntilineGarbageGenerationDecision() const;
  bool GenerateExtraTimeGenerationDecision() const;

  void Members(RecordIO& io);

  // Points per hit. The coefficients multiply the simple gem's points.
  int antilineGarbageHitScore = 0, movableGarbageHitScore = 0, blockHitScore = 0, fogHitScore = 0, iceHitScore = 0;
  int shellHitScore = 0, runeGoalScore = 0;
  int bombHitScoreCoef = 0, clewHitScoreCoef = 0, colorBombHitScoreCoef = 0, lineHitScoreCoef = 0;

  // The refill. An interval is the exclusive upper bound of the moves between two arrivals.
  float antilineGarbageGenerationProbability = 0, movableGarbageGenerationProbability = 0;
  float extraTimeGenerationProbability = 0;
  int birdAppearTurnsMaxInterval = 0, runeAppearTurnsMaxInterval = 0;

  // The cell elements of each family, as ids between commas.
  std::string blockIDs, colorShellCellElementIDs, ravelIDs, shellIDs, shellPearlIDs;

  // The board.
  int blowClewCount = 0;   // The most cells that a clew hits.
  int extraTimeBonus = 0;  // For a gem that carries extra time.
  int bubbleLayerDecrementValue = 0, bubbleLayerDecrementValueByMatch = 0;
  float gemFallAcceleration = 0, gemFallMaxDiagonalSpeed = 0, gemFallMaxSpeed = 0;  // Board units per step.
  int gemHintDelayTime = 0;
  int restrictionFailedBoostPriceDelta = 0;  // Every board resets it.
  std::string levelSeedRange;                // "lowest,highest"

  // The winning bonus: leftover moves or seconds divided by the coefficient become line gems.
  int convertingTimeToLineGemCoef = 0, convertingTurnsToLineGemCoef = 0;
  int convertingTimeToScore = 0, convertingTurnsToScore = 0;
  int countOfGenerateGemsAfterWin = 0;

  // The prompts to sign in, to visit the bonus screen and to rate the game.
  bool authTriggerEnabled = false, bongTriggerEnabled = false, rateTriggerEnabled = false;
  int authTriggerLevel = 0, bongTriggerLevel = 0, rateTriggerLevel = 0;
  int timeForRateAppWindowAfterLastShowing = 0;

  // The map.
  int underConstructionTriggerLevel = 0;  // The first dot that is fogged and refused.
  Drops dailyQuestDrop;

  // Friends.
  int sendRequestLimit = 0;  // Per day.
  int viralityLifetime = 0;  // How long a request stays valid.

  // The special offer and the partner app's reward.
  int deltaShowSpecialOffer = 0, deltaHideSpecialOffer = 0, deltaHideAfterCancelSpecialOffer = 0;
  bool supersaleIsOn = false;
  int supersaleRewardValue = 0;
  std::string supersaleAndroidBundleId;

  bool logAvailable = false;  // Switches the analytics rows.

  // Carried by the format; nothing reads them.
  bool bulbulyatorOnAwake = false, daily_bonus_invite_enabled = false, free_moves_enabled = false;
  bool logKibanaAvailable = false, secondaryGoalPanelEnabled = false, showNotificationPopup = false;
  bool viralityLevelWon = false, viralityLevelWonBest = false, viralityLevelWonOutran = false;
  int clewGenerationCount = 0, coinGenerationCount = 0, daily_bonus_invite_reward = 0, level_desing = 0;
  int lifeAutoIncrementPeriod = 0, secondary_goal_panel_limit = 0;
  int timeRestrictionFailedBoostPriceDelta = 0, turnRestrictionFailedBoostPriceDelta = 0;
  int window_return_friend_reward_count = 0, windowReturnFriendRewardCount = 0;
  std::string helpURL, supersaleIosUrlScheme, supersaleIosAppId;
};
