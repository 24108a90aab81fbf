/*
 * Passes the level model's requests on to the scene, the board and the creatures. Each function
 * looks up its target when called and tests that it exists, so without a board the requests do
 * nothing and the queries give false, an empty optional or an empty list.
 */
#include "level/Surroundings.h"

#include "app/audio/AudioManager.h"
#include "board/PlayPanel.h"
#include "board/views/GemView.h"
#include "board/views/GemsLayer.h"
#include "engine/scene/Scene.h"
#include "level/gems/GemData.h"
#include "levelscene/hud/RestrictionPanelController.h"
#include "levelscene/windows/ExtraMovesWindows.h"
#include "mechanics/bubbles/BubbleController.h"
#include "mechanics/ivy/IvyMechanics.h"
#include "mechanics/pets/BadGoodMechanics.h"
#include "mechanics/tornado/TornadoController.h"

namespace Surroundings {
namespace {

PlayPanel* Board() { return PlayPanel::instance; }

// Null without a board or a gems layer, so callers must test the result. The pointer is not owned
// and is meant for use at once.
GemView* ViewOf(const GemPtr& gem) {
  return Board() && Board()->gemsLayer ? Board()->gemsLayer->FindView(gem).get() : nullptr;
}

// Keeps a pet that has had no food yet, which gives 0, apart from a missing pet, which gives
// nothing.
std::optional<int> FoodMadeFor(const BadGoodMechanicsBase* pet) {
  return pet ? std::optional(pet->count) : std::nullopt;
}

}  // namespace

void PlaySound(const std::string& name) {
  if (AudioManager::instance) AudioManager::instance->Play(name);
}

void ResetExtraMovesOffer() { AdditionalMovesWindowController::ResetPrices(); }

void RefreshTimePanel() {
  if (const auto panel = Scene::Find<RestrictionPanelController>()) panel->ForcedUpdateTime();
}

// Without an active board the call is dropped, not run late or at once, so nothing vital may
// depend on it.
void NextBoardFrame(Action call) {
  if (Board() && Board()->node().IsActiveInHierarchy()) Board()->AfterFrames(1, std::move(call));
}

void RestoreTimerBombs() {
  if (Board()) Board()->restoreTimerBombs();
}

bool LooksLikeCrystal(const GemPtr& gem) { return ViewOf(gem) && ViewOf(gem)->isCrystall; }

bool LooksLikeSphere(const GemPtr& gem) { return ViewOf(gem) && ViewOf(gem)->isSphere; }

void ShowAsCrystal(const GemPtr& gem) {
  if (GemView* view = ViewOf(gem)) view->ChangeToCrystallView();
}

void ShowAsSphere(const GemPtr& gem) {
  if (GemView* view = ViewOf(gem)) view->ChangeToSphereView();
}

void CreateIvy(CellData* cell) {
  if (Board()) IvyMechanics::Create(cell);
}

void CreateGoodPet(CellData* cell) {
  if (Board()) GoodMechanics::Create(cell);
}

void CreateBadPet(CellData* cell) {
  if (Board()) BadMechanics::Create(cell);
}

// Spheres are counted by the good pet and crystals by the bad one.
std::optional<int> SpheresMade() { return Board() ? FoodMadeFor(Board()->goodMechanics) : std::nullopt; }

std::optional<int> CrystalsMade() { return Board() ? FoodMadeFor(Board()->badMechanics) : std::nullopt; }

std::optional<BubbleSaveData> SaveBubble(const GemData& gem) {
  return gem.bubbleController ? std::optional(gem.bubbleController->GetSaveData()) : std::nullopt;
}

std::vector<LevelDataSaver::TornadoCounters> SaveTornados() {
  if (!Board()) return {};
  std::vector<LevelDataSaver::TornadoCounters> counters;
  for (const auto& tornado : Board()->tornadoList) counters.push_back(tornado->GetValuesForSave());
  return counters;
}

// Counters are matched to tornados by position, so the list must keep its order between save and
// restore. If the lengths differ, the surplus is ignored: with three saved and two on the board,
// the first two are used.
void RestoreTornados(const std::vector<LevelDataSaver::TornadoCounters>& counters) {
  if (!Board()) return;
  for (std::size_t i = 0; i < std::min(counters.size(), Board()->tornadoList.size()); ++i) {
    const auto [period, delay] = counters[i];
    Board()->tornadoList[i]->SetCounters(period, delay);
  }
}

}  // namespace Surroundings
