/*
 * Prepares the board component for play and answers small questions about it that the other rules
 * share. OnCreate publishes the instance, OnFirstFrame copies global settings, and Load ties the
 * board to a level, builds its layers and starts the timers. Nearly all the helpers read level or
 * gemsLayer, so they may be called only once these are set.
 */
#include "app/audio/AudioManager.h"
#include "app/catalogs/Controls.h"
#include "base/Service.h"
#include "board/GemProcessors.h"
#include "board/PlayPanel.h"
#include "board/views/CellView.h"
#include "board/views/CellsLayer.h"
#include "board/views/FieldLayer.h"
#include "board/views/GemView.h"
#include "board/views/GemsLayer.h"
#include "engine/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/templates/Fields.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"
#include "mechanics/bubbles/BubblesManager.h"
#include "mechanics/nuts/NutManager.h"
#include "platform/Clock.h"
#include "player/analytics/LogTable.h"

REGISTER_COMPONENT(PlayPanel);

PlayPanel::PlayPanel() = default;
PlayPanel::~PlayPanel() = default;

void PlayPanel::Fields(FieldList& fields) {
  fields("gemsLayer", gemsLayer)("cellsLayer", cellsLayer)("fieldLayer", fieldLayer);
  fields("RightPanelAnchor", RightPanelAnchor)("scorePopupPrefab", scorePopupPrefab);
}

// Tests from left to right, so it can be asked before a board exists or a level is loaded.
bool PlayPanel::IsAvailable() { return instance && instance->level && !instance->level->cells.list.empty(); }

void PlayPanel::OnCreate() { instance = this; }

void PlayPanel::OnFirstFrame() {
  Controls& controls = *Controls::instance;
  colOfGenerateGemsAfrerWin = controls.countOfGenerateGemsAfterWin;
  Pointer::fallThrough = node();
  GemFallProcessor::InitFallParameters(controls.gemFallAcceleration, controls.gemFallMaxSpeed,
                                       controls.gemFallMaxDiagonalSpeed);
  controls.restrictionFailedBoostPriceDelta = 0;
}

// The order matters: every later step reads the stored level, and the chameleons' runners are
// looked up in views that cellsLayer has to create first. State is saved and the timer started
// once all of that stands.
void PlayPanel::Load(LevelScene* levelScene, std::shared_ptr<LevelData> levelData, Action playDoneCallback,
                     ShowPartsFunc showParts) {
  scene = levelScene;
  level = std::move(levelData);
  OnPlayDoneCallback = std::move(playDoneCallback);
  ShowParts = std::move(showParts);

  // Reads the member, since the parameter has been moved from.
  LogTable::AddTransactionLevel(level->levelLib->id, !LevelScene::startBoosts.empty(), false, 0,
                                LogTable::TransactionType::LEVEL_START, 0, 0, 0, {}, {}, false);
  // Both sets of match statistics start from zero; LeaveSpecialGem raises them during play.
  match3Self = match3All = {};
  levelTimeStart = static_cast<float>(Service<Clock>().Uptime());
  tuning = Controls::instance;
  // Read once per level; match, bomb and similar scores multiply this value.
  simpleGemPoints = GemLibrary::instance->simpleItem()->points;
  // The level before may have been left in the middle of an effect.
  NutManager::Instance().ForgetCombos();
  isOnActiveBoost = false;

  fieldLayer->CreateFieldLayer();
  cellsLayer->Create();
  gemsLayer->Create();
  SetupTornadoControllers();
  LoadColorRunnersForChameleons();
  // The manager is created only for levels that use bubbles.
  if (level->hasBubblesGenerator() || BubblesManager::BubblesLevelMode()) {
    bubblesManager = std::make_shared<BubblesManager>();
  }

  SaveLevelState();
  level->StartTimer();
  CheckTimer();
  TryStartHintTimer();
}

void PlayPanel::SetupPosition(float x, float y) {
  // A whole third of the board's width, as the landscape layout has always been placed.
  const int thirdOfWidth = width() / 3;
  // The given x is used in portrait, or when there is no anchor. Otherwise the board goes a third
  // of its width to the left of the anchor: a width of 640 gives 213, as the division drops the
  // fraction.
  if (!Screen::IsPortrait() && RightPanelAnchor) x = RightPanelAnchor->worldPosition().x - thirdOfWidth;
  node().SetWorldPosition({x, y, 0});
  playPanelPos = node().worldPosition();
}

int PlayPanel::width() const { return level->cells.colCount * CELL_WIDTH; }
int PlayPanel::height() const { return level->cells.rowCount * CELL_HEIGHT; }

Vec3 PlayPanel::GetCellViewGlobalPosition(CellData* cell) const {
  return cellsLayer->ViewOf(cell).node().worldPosition();
}

// Measured from the middle of the first cell, with rows running downwards. With cells of 80 by 80,
// eight columns and nine rows, this gives ((640 - 80) / 2, (80 - 720) / 2) = (280, -320).
Vec3 PlayPanel::GetPlayPanelLocalCenter() const {
  return {(width() - CELL_WIDTH) / 2.f, (CELL_HEIGHT - height()) / 2.f, 0};
}

bool PlayPanel::IsMoveLevel() const { return level->levelLib->restriction.isTurnType(); }

Ref<GemView> PlayPanel::ViewOf(const GemPtr& gem) const { return gemsLayer->FindView(gem); }

// A gem without a view counts as no pet food, so IsPlainSimpleGem accepts a simple gem that has no
// view. SelectCellForTransform therefore tests the view first.
bool PlayPanel::IsPetFood(const GemPtr& gem) const {
  const Ref<GemView> view = ViewOf(gem);
  return view && view->IsPetFood();
}

bool PlayPanel::IsPlainSimpleGem(const GemPtr& gem) const {
  return gem && GemLibrary::IsSimpleItem(gem->libItem) && !IsPetFood(gem);
}

void PlayPanel::PlaySound(const std::string& name) { AudioManager::instance->Play(name); }
