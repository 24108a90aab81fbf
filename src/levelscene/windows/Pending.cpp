// What the windows need of the level scene before it is written.

#include "app/diagnostics/DebugLogger.h"
#include "app/scenes/SceneManager.h"
#include "app/texts/LocaleManager.h"
#include "app/util/QVExtension.h"
#include "base/Service.h"
#include "board/PlayPanel.h"
#include "level/LevelData.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/catalogs/ZoneLibrary.h"
#include "levelscene/LevelScene.h"
#include "levelscene/boosts/BoostItemController.h"
#include "platform/Clock.h"
#include "player/UserData.h"
#include "player/analytics/LogTable.h"
#include "ui/windows/WindowsManager.h"

// TODO(levelscene): the level scene's own row replaces this one.
void LevelScene::LogResult(const LevelData& level, const std::string& status) {
  // The difference between the clock's uptime and the board's start is cut to whole seconds, so
  // 59.9 seconds of play are logged as 59.
  const int seconds = static_cast<int>(Service<Clock>().Uptime() - PlayPanel::levelTimeStart);
  LogTable::AddTransactionLevel(level.levelLib->id, level.useBoost, level.useTurns, level.turnsCount, status,
                                level.levelLib->GetCompleteStarsCount(level.score), level.score, seconds,
                                PlayPanel::match3Self, PlayPanel::match3All, true);
}

// TODO(levelscene): the boosts bar's own button replaces this one.
void BoostItemController::Load(BoostPtr data, ClickHandler onClick) {
  boost = std::move(data);
  // Clearing first keeps one handler per button when it is loaded again; with an empty onClick the
  // button is left with none.
  clickCallback.Clear();
  if (onClick) clickCallback.Add(this, std::move(onClick));
}

// TODO(levelscene): the level scene's own follow-up replaces this one.
void LevelScene::OnLevelReauthorizeLogic(int previousSocialNetActiveLevelDotId) {
  DebugLogger::StepTracking("Level", fmt::format("OnLevelReauthorizeLogic {}", previousSocialNetActiveLevelDotId));
  const LevelPtr current = LevelLibrary::instance->GetItem(UserData::instance().levelStatistics.currentLevel);
  // Progress ahead of the earlier one needs no alert: with 12 before and a current dot of 15, only
  // the friends for invites are loaded again. An equal or higher earlier dot, such as 15 against
  // 15, goes on to the alert. Without a current level the comparison uses 0.
  if (previousSocialNetActiveLevelDotId < (current ? current->dotID : 0)) {
    if (const Ref<LevelData> level = levelData()) level->LoadFrendsForInvite();
    return;
  }
  const LocaleManager& texts = LocaleManager::instance();
  const auto zone = current ? ZoneLibrary::instance->GetItemByLevel(current->id) : nullptr;
  WindowsManager::instance->ShowAlert(texts.GetItem("social_network_change_progress_mismatch_title"),
                                      texts.GetItem("social_network_change_progress_mismatch_description"), false,
                                      [zoneId = zone ? zone->id : 0] {
                                        if (zoneId) return SceneManager::instance->ShowMap(zoneId);
                                        SceneManager::instance->ShowMap();
                                      });
}

// TODO(levelscene): the level scene's own stamp replaces this one.
void LevelScene::StampQuit() {
  // Once the play is done the stamp keeps its earlier value.
  if (!playDone) UserData::instance().life.quitTimestamp = QVExtension::GetTimestamp();
}
