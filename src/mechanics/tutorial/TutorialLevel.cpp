/*
 * Loads the tutorial script of the level being played, and answers which cells a touch may reach.
 * On creation it builds the script's path from the level's dot, reads the script against the size
 * of the board, and hands over to the derived class; a script that is absent or too short marks
 * the tutorial complete and brings the boosts bar back.
 */
#include "mechanics/tutorial/TutorialLevel.h"

#include "base/Log.h"
#include "board/PlayPanel.h"
#include "level/LevelData.h"
#include "level/records/LevelLibItem.h"
#include "levelscene/LevelScene.h"
#include "levelscene/hud/LevelUI.h"
#include "mechanics/tutorial/TutorialHint.h"

bool TutorialLevel::IsTutorialCell(const CellData* cell) {
  // The last step outlives its bubble, so the bubble is tested first; otherwise old cells would
  // still count.
  const std::vector<TutorialCell>* cells = TutorialHint::instance ? TutorialHint::TutorialCells() : nullptr;
  if (!cell || !cells) return false;
  return std::ranges::any_of(
      *cells, [cell](const TutorialCell& active) { return active.x == cell->col && active.y == cell->row; });
}

// Dot 12 gives "tutorials/Tutorial/TutorialData12.json".
std::string TutorialLevel::ScriptPath(int dotID) {
  return "tutorials/Tutorial/TutorialData" + std::to_string(dotID) + ".json";
}

void TutorialLevel::OnCreate() {
  instance = this;
  const LevelPtr& level = LevelScene::levelLib;
  tutorialStepsAssetName = ScriptPath(level ? level->dotID : 0);
  int rows = 0, cols = 0;
  if (PlayPanel::instance && PlayPanel::instance->level) {
    rows = PlayPanel::instance->level->cells.rowCount;
    cols = PlayPanel::instance->level->cells.colCount;
  }
  std::optional<TutorialData> script = TutorialData::Read(tutorialStepsAssetName, rows, cols);
  if (script && script->steps.size() < LeastSteps()) {
    Log::Error("The tutorial script {} holds {} steps, fewer than {}", tutorialStepsAssetName, script->steps.size(),
               LeastSteps());
    script.reset();
  }
  if (!script) return GiveUp();
  tutorialData = std::move(*script);
  ShowDialog();
}

void TutorialLevel::GiveUp() {
  tutorialComplete = true;
  // The level scene hides the bar after adding the tutorial, so it is shown again a frame later.
  AfterFrames(1, &TutorialLevel::ShowBoostsBar);
}

void TutorialLevel::ShowBoostsBar() {
  // This runs a frame late, when the level's interface may have gone.
  if (!LevelUI::instance) return;
  LevelUI::instance->SetBoostsActive(true);
  LevelUI::instance->ShowBoosts();
}
