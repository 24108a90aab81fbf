// What the windows need of the level scene before it is written.

#include "base/Service.h"
#include "board/PlayPanel.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"
#include "platform/Clock.h"
#include "player/analytics/LogTable.h"

// TODO(levelscene): the level scene's own row replaces this one.
void LevelScene::LogResult(const LevelData& level, const std::string& status) {
  const int seconds = static_cast<int>(Service<Clock>().Uptime() - PlayPanel::levelTimeStart);
  LogTable::AddTransactionLevel(level.levelLib->id, level.useBoost, level.useTurns, level.turnsCount, status,
                                level.levelLib->GetCompleteStarsCount(level.score), level.score, seconds,
                                PlayPanel::match3Self, PlayPanel::match3All, true);
}
