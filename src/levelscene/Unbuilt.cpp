// What the board asks of the level scene before the scene itself is written. TODO(levelscene): the scene, its HUD,
// the boosts bars and the score popups replace all of this.

#include "levelscene/LevelScene.h"
#include "levelscene/boosts/BoostStickController.h"
#include "levelscene/boosts/BoostsPanelController.h"
#include "levelscene/hud/LevelUI.h"
#include "levelscene/hud/ScorePopup.h"
#include "level/LevelData.h"

Ref<LevelData> LevelScene::levelData() { return currentLevel.get(); }

void LevelScene::AddGemProcess(std::function<bool()> process) { _gemProcesses.push_back(std::move(process)); }

void LevelUI::SetBoostsEnabled(bool) {}

void BoostsPanelController::UnactiveAll() {}

void BoostStickController::TryShow() {}

void BoostStickController::AnimateToCell(const CellView&, Action callback) { Call(std::move(callback)); }

void ScorePopup::Load(int) {}

void ScorePopup::SetPosition(Vec3 position) { node().SetWorldPosition(position); }
