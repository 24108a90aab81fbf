/*
 * Runs the board mechanics that act between moves: turning tornados, chameleons changing colour,
 * growing fog and expiring timer bombs. TryRunMechanics tries them in that order and starts at
 * most one per call, returning true when one has begun. Flags such as bCanMakeTornado and
 * needDecrimentTimerBombs keep each from running again until they are set anew. An effect takes an
 * interaction lock under its own name, and the callback that ends its animation removes that lock.
 */
#include "app/util/QVExtension.h"
#include "base/Log.h"
#include "board/PlayPanel.h"
#include "board/views/CellView.h"
#include "board/views/CellsLayer.h"
#include "board/views/GemView.h"
#include "board/views/GemsLayer.h"
#include "board/views/content/ContentHelper.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "mechanics/chameleon/ColorRunner.h"
#include "mechanics/looks/MechanicsLooks.h"
#include "mechanics/tornado/TornadoController.h"
#include "ui/windows/WindowsManager.h"

// The order decides which mechanic goes first when several are due; the others keep their flags
// and get their turn in a later call.
bool PlayPanel::TryRunMechanics(int now) {
  CellListData& grid = level->cells;
  if (grid.tornadoModeLevel() && RotateTornados()) return true;
  if (grid.chameleonModeLevel() && bNeedActivateChameleons) {
    DoChameleonAction();
    return true;
  }
  UpdateAllTornadoCounterText();
  if (grid.fogModeLevel && CheckFogGrowth(grid.GetFogGrowth())) return true;

  // If the level is already complete, the flag stays set and no bomb is looked at.
  if (!needDecrimentTimerBombs || level->TestConditionComplete(now)) return false;
  needDecrimentTimerBombs = false;
  const GemPtr expired = level->getAnyExpiredTimerBomb();
  // The return value tells the caller that the purchase sequence is under way, not that anything
  // was bought.
  if (expired) TryBuyTimerBombBoost(now, expired);
  return expired != nullptr;
}

// ---- Tornados

void PlayPanel::SetupTornadoControllers() {
  tornadoList.clear();
  // Controllers stand in the same order as tornadoCellList, and UpdateTornadoCenterCells pairs the
  // two by index.
  for (CellData* cell : level->cells.tornadoCellList) {
    tornadoList.push_back(std::make_shared<TornadoController>(cell, [this] { OnTornadoRotationDone(); }));
  }
}

void PlayPanel::UpdateTornadoCounters() {
  for (const auto& tornado : tornadoList) tornado->UpdateCounters();
}

// The tornados of a level share their delay and period, so all of them turn or none does.
bool PlayPanel::RotateTornados() {
  // The permission is used up even when no tornado is ready to act.
  if (!std::exchange(bCanMakeTornado, false)) return false;
  if (std::ranges::none_of(tornadoList, &TornadoController::CanMakeAction)) return false;
  AddInteractionLock("RotateTornados");
  KillSelection();
  for (const auto& tornado : tornadoList) tornado->DoTornadoAction();
  return true;
}

// Called once by each tornado. With three of them, the first two calls only raise the count to 1
// and 2; the third resets it and removes the one lock they share.
void PlayPanel::OnTornadoRotationDone() {
  if (++rotatedTornadoCount < Count(tornadoList)) return;
  rotatedTornadoCount = 0;
  UpdateAllTornadoCounterText();
  RemoveInteractionLock("RotateTornados");
}

void PlayPanel::UpdateAllTornadoCounterText() {
  for (const auto& tornado : tornadoList) tornado->UpdateCounterText();
}

void PlayPanel::UpdateTornadoCenterCells() {
  for (int i = 0; i < Count(tornadoList); ++i) tornadoList[i]->SetCenterCell(level->cells.tornadoCellList[i]);
}

// ---- Chameleons

// The board listens to the first runner only, and to it once, however often the runners are collected.
void PlayPanel::LoadColorRunnersForChameleons() {
  // Callbacks are taken off before the list is cleared, while the old runners can still be
  // reached. A runner may be gone by then, hence the test.
  for (const Ref<ColorRunner>& runner : colorRunnersList) {
    if (runner) runner->RemoveFinishCallbacks(this);
  }
  colorRunnersList.clear();
  for (CellData* cell : level->cells.chameleonCellList) {
    colorRunnersList.push_back(cellsLayer->ViewOf(cell).node().FindBelow<ColorRunner>(true));
  }
  if (colorRunnersList.empty()) return;
  colorRunnersList.front()->AddFinishCallback(this, &PlayPanel::OnChameleonActionFinish);
}

// Runners and chameleon cells are paired by index, so LoadColorRunnersForChameleons must have run
// for the current cell list. The lock stays until the first runner reports its finish.
void PlayPanel::DoChameleonAction() {
  if (!level || !level->cells.chameleonModeLevel()) return;
  AddInteractionLock("DoChameleonAction");
  for (int i = 0; i < Count(colorRunnersList); ++i) {
    ChangeCellColorToRandom(level->cells.chameleonCellList[i]);
    colorRunnersList[i]->Run();
  }
  bNeedActivateChameleons = false;
  // The new colours may have formed matches without any gem having moved, so the board is scanned
  // here.
  CheckMatches();
}

void PlayPanel::ChangeCellColorToRandom(CellData* cell) {
  // Unlike a colour converter, a chameleon leaves a pet's food as it is.
  if (!CanBeRecoloured(cell->gem) || IsPetFood(cell->gem)) return;
  // Works on a copy, so the level's own colours stay complete. With colours 1, 2 and 3 and a gem
  // of colour 2, the choice is between 1 and 3.
  std::vector<int> otherColors = level->levelLib->colors;
  std::erase(otherColors, cell->gem->colorId());
  Recolour(cell->gem, otherColors);
}

void PlayPanel::OnChameleonActionFinish() { RemoveInteractionLock("DoChameleonAction"); }

// ---- Fog

bool PlayPanel::CheckFogGrowth(CellData* targetCell) {
  if (!targetCell) return false;
  level->cells.needCreateNewFog = false;
  AddInteractionLock("CheckFogGrowth");
  // Holds the cell until the fog has appeared; ReleaseCells in the callback below is the other
  // half.
  ++targetCell->lockCount;

  // The cell and the level lose the gem at once, but its view stays until the fog covers it. The
  // pointer captured by the callback keeps the gem alive until then.
  const GemPtr swallowed = std::exchange(targetCell->gem, nullptr);
  if (swallowed) {
    level->gems.RemoveGem(swallowed);
    // A swallowed timer bomb is handed back to the level to be generated again, so fog does not
    // make it vanish for good.
    if (GemLibrary::IsTimerBombItem(swallowed->libItem)) level->PushTimerBombForGeneration(swallowed);
    swallowed->Cleanup();
  }
  targetCell->AddFog();
  cellsLayer->ShowFog(targetCell, [=, this] {
    if (swallowed) gemsLayer->SilentRemoveGem(swallowed);
    ReleaseCells({targetCell});
    RemoveInteractionLock("CheckFogGrowth");
  });
  return true;
}

// ---- Timer bombs

void PlayPanel::DecrementTimerBomb() {
  // Leaves the flag set. TryRunMechanics clears it afterwards, so the bombs must be counted down
  // before that call.
  if (!needDecrimentTimerBombs || level->TestConditionComplete(QVExtension::GetTimestamp())) return;
  level->DecrementTimerBombsTurns(1);
  updateTimerBombs(level->TimerBombs());
}

void PlayPanel::updateTimerBombs(const GemList& bombs) {
  for (const GemPtr& bomb : bombs) {
    const Ref<GemView> view = ViewOf(bomb);
    if (auto* look = view ? dynamic_cast<TimerBombViewState*>(view->State()) : nullptr) look->updateTimer();
  }
}

// Works in three steps: the bomb blows up, offerReset opens the offer, and onPaid restores the
// bombs and lets play go on. The time stamp is the one from the start of the sequence, not from
// the moment of payment.
void PlayPanel::TryBuyTimerBombBoost(int timeStamp, GemPtr gem) {
  Log::Info("Buy timer boost");
  const auto onPaid = Bind(this, [this, timeStamp] {
    restoreTimerBombs();
    if (level->CheckOutOfMoves(timeStamp)) return PlayDone();
    // Restarts the timer that offerReset stopped on a timed level.
    if (!IsMoveLevel()) level->StartTimer();
  });
  const auto offerReset = [this, onPaid] {
    Resume();
    RemoveInteractionLock("TryBuyTimerBombBoost");
    const BoostPtr boost = BoostLibrary::instance->GetItem(BoostLibrary::ID_ADDITIONAL_TURN_AFTER_LOSE_BOMB);
    // Without the offer (a board played without its windows) the level is lost.
    if (!WindowsManager::instance) return PlayDone();
    if (!boost) {
      // Nothing to sell: the loss goes straight to its result.
      AddInteractionLock("PlayDone");
      return WindowsManager::instance->ShowLevelFail(level.get());
    }
    WindowsManager::instance->ShowAdditionalMoves(level.get(), boost, onPaid);
    if (!IsMoveLevel()) level->StopTimer();
  };
  // The pause alone would not do: the settings window lifts it, and boosts ignore it.
  AddInteractionLock("TryBuyTimerBombBoost");
  gemsLayer->BlowTimerBomb([this, offerReset] { AfterQuestion(offerReset); }, gem);
}

// The level's data comes first, because both calls after it work from the restored list of bombs.
void PlayPanel::restoreTimerBombs(const Action& callback) {
  level->restoreTimerBombs();
  restoreTimerBombsAfterExplosion(level->TimerBombs());
  updateTimerBombs(level->TimerBombs());
  Call(callback);
}

void PlayPanel::restoreTimerBombsAfterExplosion(const GemList& bombs) {
  for (const GemPtr& bomb : bombs) {
    const Ref<GemView> view = ViewOf(bomb);
    if (const Ref<Node> picture = view ? view->node().FindChild("timer_bomb") : nullptr) picture->SetActive(true);
  }
}

void PlayPanel::animateTimerBombExplosion(GemPtr gem, Node& displayObject, const Action&) {
  constexpr Vec2 kHalfPicture(75, 87.5f);
  Node& effect = Instantiate(SpecialEffectsContent::timerBomb(), &displayObject);
  // Places the picture's corner so that its middle falls on the middle of the board. For a board
  // of 800 by 900 the offset from playPanelPos is (400 - 75, 450 - 87.5) = (325, 362.5).
  effect.MoveTo(Vec2(playPanelPos) + Vec2(width() / 2, height() / 2) - kHalfPicture);
  ViewOf(gem)->node().SetActive(false);
}
