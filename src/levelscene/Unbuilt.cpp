// What the board asks of the level scene before the scene itself is written. TODO(levelscene): the scene, its HUD,
// the boosts bars and the score popups replace all of this.

#include "levelscene/LevelScene.h"

#include <algorithm>

#include "level/LevelData.h"
#include "levelscene/boosts/BoostItemController.h"
#include "levelscene/boosts/BoostStickController.h"
#include "levelscene/boosts/BoostsPanelController.h"
#include "levelscene/hud/LevelUI.h"
#include "levelscene/hud/ScorePopup.h"
#include "mechanics/goals/ConditionItems.h"

Ref<LevelData> LevelScene::levelData() { return currentLevel.get(); }

void LevelScene::AddGemProcess(std::function<bool()> process) { _gemProcesses.push_back(std::move(process)); }

void LevelUI::SetBoostsEnabled(bool) {}

void BoostsPanelController::UnactiveAll() {}

void BoostStickController::TryShow() {}

void BoostStickController::AnimateToCell(const CellView&, Action callback) { Call(std::move(callback)); }

void ScorePopup::Load(int) {}

void ScorePopup::SetPosition(Vec3 position) { node().SetWorldPosition(position); }

// Their type records, which the sanitisers' checks of virtual calls need.
void LevelScene::Fields(FieldList& fields) { BaseScene::Fields(fields); }
void LevelScene::UpdateOrientation(ScreenOrientation newOrientation) { BaseScene::UpdateOrientation(newOrientation); }
void LevelScene::OnCreate() {}
void LevelScene::OnFirstFrame() {}
// The board's falls are stepped here, after the board's own step.
void LevelScene::OnPhysicsStep() { ProcessGems(); }
void LevelScene::ProcessGems() {
  // A process may add others; each is moved out while it runs.
  for (std::size_t i = 0; i < _gemProcesses.size(); ++i) {
    if (!_gemProcesses[i]) continue;
    std::function<bool()> process = std::move(_gemProcesses[i]);
    if (!process()) _gemProcesses[i] = std::move(process);
  }
  if (std::ranges::none_of(_gemProcesses, [](const auto& process) { return bool(process); })) _gemProcesses.clear();
}
void LevelScene::OnDestroy() {}
void LevelScene::StampQuit() {}
void LevelScene::OnAppResume() {}
void LevelUI::Fields(FieldList& fields) { BaseUI::Fields(fields); }
void LevelUI::UpdateOrientation(ScreenOrientation newOrientation) { BaseUI::UpdateOrientation(newOrientation); }
void LevelUI::OnCreate() {}
void LevelUI::OnFirstFrame() {}
void BoostsPanelController::Fields(FieldList&) {}
void BoostsPanelController::OnCreate() {}
void BoostsPanelController::OnEnable() {}
void BoostItemController::Fields(FieldList&) {}
void BoostItemController::UpdateCount() {}
void BoostItemController::Load(BoostPtr data, ClickHandler) { boost = std::move(data); }
void BoostStickController::Fields(FieldList&) {}
void ScorePopup::Fields(FieldList&) {}
void ScorePopup::OnCreate() {}
void BaseConditionItem::Load(LevelData&) {}
