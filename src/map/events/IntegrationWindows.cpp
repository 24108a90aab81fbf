/*
 * Fills the event window, its list of levels and the reward window. WindowIntegrationController
 * loads a landscape and a portrait view of the same event; each view makes the event current in
 * IntegrationsManager, reads the record back, and builds its own stars count, prize and level
 * cells. From its first frame a view also counts down the time left, and at the end it calls back
 * to the window, which closes once for both. The cells work out from the player's level statistics
 * whether they are locked, and test it again on each tap.
 */
#include "map/events/IntegrationWindows.h"

#include <cmath>

#include "app/scenes/SceneManager.h"
#include "app/texts/LocaleManager.h"
#include "app/util/QVExtension.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "level/catalogs/BoostLibrary.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/records/LevelLibItem.h"
#include "map/events/Integrations.h"
#include "player/UserData.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(WindowIntegrationInfoPanel);
REGISTER_COMPONENT(CurrentIntegrationWindowController);
REGISTER_COMPONENT(WindowIntegrationController);
REGISTER_COMPONENT(IntegrationLevelController);
REGISTER_COMPONENT(IntegrationRewardController);
REGISTER_COMPONENT(IntegrationBoostItemController);

namespace {

constexpr float kRowStep = 112;       // Between two level cells.
constexpr int kFirstScrolledDot = 3;  // From here on the list opens with the current level near its top.
constexpr const char* kTimerStep = "integration timer";

// The prize's boosts, each a picture and a count; coins and lives are given but not shown.
void FillRewards(const IntegrationLibItem& zone, Node* grid, const Prefab& prefab) {
  // The template may leave out the grid or the prefab; the prize is then not drawn.
  if (!grid || !prefab) return;
  for (const BoostDropItem& boost : zone.drops.GetBoostItems()) {
    Node& item = Instantiate(*prefab, grid);
    item.SetScale(1);
    // A boost the library does not know still gets an item with its count, but keeps the prefab's
    // picture.
    const auto record = BoostLibrary::instance->GetItem(boost.libItem);
    if (const Ref<Sprite> icon = item.FindBelow<Sprite>(true); icon && record) icon->SetSprite(record->getSpriteName());
    if (const Ref<Label> count = item.FindBelow<Label>(true)) count->SetText(std::to_string(boost.count));
  }
  // Laid out once, after the loop, when the items are all in the grid.
  if (const Ref<Arrangement> layout = grid->Find<Arrangement>()) layout->Reposition();
}

int BestStars(int levelId) {
  // A level without statistics has no record to read and counts as 0 stars.
  const auto* result = UserData::instance().levelStatistics.GetStatistics(levelId);
  return result ? result->bestStarCount : 0;
}

}  // namespace

void WindowsManager::ShowIntegrationWindow(const std::string& integrationTextId) {
  CreateAndLoad<WindowIntegrationController>(GetWindowPath("Integration"), integrationTextId);
}

void WindowsManager::ShowIntegrationRewardWindow() {
  const auto rewarded = IntegrationsManager::Instance().rewardedIntegration;
  // The event to reward is taken from the manager and not passed in, so it has to be set there
  // before this call.
  if (!rewarded) return;
  Log::Info("show integration reward window");
  CreateAndLoad<IntegrationRewardController>(GetWindowPath("IntegrationReward"), rewarded);
}

void WindowIntegrationInfoPanel::Fields(FieldList& fields) {
  fields("closeBtn", _closeBtn)("descriptionLabel", _descriptionLabel);
}

// Pairs with RemoveListner: the view that owns the panel calls this from Init and the other from
// its OnDestroy.
void WindowIntegrationInfoPanel::load() {
  if (_closeBtn) _closeBtn->onClick.Add(this, [this] { node().SetActive(false); });
  if (_descriptionLabel) {
    _descriptionLabel->SetText(LocaleManager::instance().GetItem("window-integration-infoDescription"));
  }
}

void WindowIntegrationInfoPanel::RemoveListner() {
  if (_closeBtn) _closeBtn->onClick.Remove(this);
}

void CurrentIntegrationWindowController::Fields(FieldList& fields) {
  fields("rewardTitle", _rewardTitle)("starsCounter", _starsCounter)("starsNeedCounter", _starsNeedCounter);
  fields("integrationLabel", _integrationLabel)("zoneSprite", _zoneSprite)("levelsGrid", _levelsGrid);
  fields("integrationDropPrefab", _integrationDropPrefab)("dropGrid", _dropGrid)("closeBtn", _closeBtn);
  fields("timerLabel", _timerLabel)("infoBtn", _infoBtn)("infoPanel", _infoPanel)("itemPrototype", itemPrototype);
  fields("scrollView", scrollView)("titleLabel", _titleLabel);
}

// Meant to run once for each view, since the stars are added to a member and the cells and boosts
// are added to their grids.
void CurrentIntegrationWindowController::Init(const std::string& textId, const std::string& /*orientation*/) {
  integrationTextId = textId;
  // The manager turns the text id into a record, so the record can be read just after this call.
  // Both views do the same with the same id.
  IntegrationsManager::Instance().SetCurrentIntegration(textId);
  currentIntegration = IntegrationsManager::Instance().currentIntegration;
  // Without a record nothing is filled or wired, and the level list stays as it was.
  if (!currentIntegration) return;
  const LocaleManager& texts = LocaleManager::instance();
  // The raw key is kept for the record; the template hides it.
  if (_titleLabel) _titleLabel->SetText(currentIntegration->title);
  Log::Info("Integration sprite: {}", textId);
  if (_zoneSprite) _zoneSprite->SetSprite(textId);
  levelsList = IntegrationLibrary::GetZoneLevels(currentIntegration->zoneId);
  if (_integrationLabel) _integrationLabel->SetText(texts.GetItem(currentIntegration->title));
  if (_rewardTitle) _rewardTitle->SetText(texts.GetItem("window-integration-reward"));

  // Best results of 3 and 2 stars and one level never played add up to 5.
  for (const int level : levelsList) collectedStars += BestStars(level);
  if (_starsCounter) _starsCounter->SetText(std::to_string(collectedStars));
  if (_starsNeedCounter) _starsNeedCounter->SetText(fmt::format("/{}", currentIntegration->stars));

  FillRewards(*currentIntegration, _dropGrid, _integrationDropPrefab);
  if (_levelsGrid && itemPrototype) {
    for (const int level : levelsList) {
      Node& cell = Instantiate(*itemPrototype, _levelsGrid);
      const auto record = LevelLibrary::instance->GetItem(level);
      cell.name = fmt::format("{} {}", cell.name, record ? record->dotID : level);
      // The level has to be set before the cell's first frame, which reads it for the stars and
      // the number.
      cell.Get<IntegrationLevelController>().SetLevelLib(level);
    }
    if (const Ref<Arrangement> layout = _levelsGrid->Find<Arrangement>()) layout->Reposition();
  }

  if (_infoPanel) {
    infoPanel = _infoPanel->Find<WindowIntegrationInfoPanel>();
    // The panel's text and close button are set up here, before it is hidden, so the info button
    // has nothing to do but show it.
    if (infoPanel) infoPanel->load();
    _infoPanel->SetActive(false);
  }
  if (_infoBtn) {
    _infoBtn->onClick.Add(this, [this] {
      if (_infoPanel) _infoPanel->SetActive(true);
    });
  }
}

void CurrentIntegrationWindowController::OnFirstFrame() {
  TimerStep();
  // Left to the first frame because it needs the level list and the laid-out cells that Init
  // makes.
  ScrollToCurrentLevel();
}

void CurrentIntegrationWindowController::OnDestroy() {
  // The handlers hold this view and its panel, so they are taken off the buttons before both go.
  if (infoPanel) infoPanel->RemoveListner();
  if (_infoBtn) _infoBtn->onClick.Remove(this);
}

// Shows the time left each second, and gives up the window once there is none.
void CurrentIntegrationWindowController::TimerStep() {
  const double left = IntegrationController::GetTimeToEndIntegration(integrationTextId);
  if (left > 0) {
    if (_timerLabel) {
      // Rounded to the nearest second: 59.6 shows as 60, and 0.4 still counts as time left but
      // shows as 0.
      _timerLabel->SetText(QVExtension::SecondsToTimeWithConsideringDays(static_cast<int>(std::nearbyint(left))));
    }
    // Each step books just the next one, so the countdown stops by itself once the time is over.
    After(kTimerStep, 1, [this] { TimerStep(); });
  } else if (onTimeEnd) {
    onTimeEnd();
  }
}

// The level to play next, or the last one, comes into view near the top of the list.
void CurrentIntegrationWindowController::ScrollToCurrentLevel() {
  if (levelsList.empty() || !scrollView) return;
  // Starts from the last level, which stays chosen if the loop finds statistics for each one.
  int current = levelsList.back();
  for (const int level : levelsList) {
    // Having no statistics marks a level as not yet won, the same sign that TestLock uses for the
    // forerunner; the first such level is the next to play.
    if (!UserData::instance().levelStatistics.GetStatistics(level)) {
      current = level;
      break;
    }
  }
  const auto record = LevelLibrary::instance->GetItem(current);
  if (!record || record->dotID < kFirstScrolledDot) return;
  // For dotID 5 the offset grows by 112 * 5 - 224 = 336, three rows, which leaves one row above
  // the current level when the list starts at its top. Clamping matters near the end, where fewer
  // rows remain than the step asks for.
  scrollView->SetOffset(scrollView->Clamped(scrollView->offset() + kRowStep * record->dotID - 2 * kRowStep));
}

void WindowIntegrationController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("viewLandscape", viewLandscape)("viewPortrait", viewPortrait);
}

void WindowIntegrationController::Load(const std::string& integrationTextId) {
  for (const Ref<CurrentIntegrationWindowController>& view : {viewLandscape, viewPortrait}) {
    if (!view) continue;
    // Each view has its own close button, and both close the one window that holds them.
    if (view->_closeBtn) view->_closeBtn->onClick.Add(this, [this] { Close(false); });
    view->Init(integrationTextId, view == viewLandscape ? "landscape" : "portrait");
    // Has to be set before the view's first frame, where TimerStep may already find the event
    // over.
    view->onTimeEnd = Bind(this, &WindowIntegrationController::OnTimeEnd);
  }
  if (uiLandscape && uiPortrait) {
    ShowCurrentLayout();
    Reposition();
  }
  Open(true);
}

void WindowIntegrationController::OnTimeEnd() {
  // Both views run their own timer, so this can be called twice; the exchange lets the first call
  // through and turns back the next.
  if (std::exchange(windowBeClosed, true)) return;
  Close(false);
}

void IntegrationLevelController::Fields(FieldList& fields) {
  fields("starOne", _starOne)("starTwo", _starTwo)("starThree", _starThree)("playBtn", _playBtn);
  fields("playBtnBg", _playBtnBg)("levelNumber", _levelNumber)("offColor", offColor);
}

void IntegrationLevelController::OnCreate() {
  if (_playBtn) _playBtn->onClick.Add(this, &IntegrationLevelController::OnPlay);
}

void IntegrationLevelController::SetLevelLib(int levelId) {
  _currentLevelId = levelId;
  _levelLib = LevelLibrary::instance->GetItem(levelId);
  // The sprite's own colour is kept as the open one before TestLock may paint over it; in the
  // other order a locked cell would remember the off colour.
  if (_playBtnBg) onColor = _playBtnBg->color;
  TestLock();
}

void IntegrationLevelController::OnFirstFrame() {
  const int stars = BestStars(_currentLevelId);
  const Ref<Sprite> starSprites[] = {_starOne, _starTwo, _starThree};
  for (int i = 0; i < 3; ++i) {
    // With two stars the first two sprites change and the third keeps the template's picture.
    if (starSprites[i] && stars > i) starSprites[i]->SetSprite(STAR_SPRITE_NAME);
  }
  if (_levelNumber && _levelLib) _levelNumber->SetText(std::to_string(_levelLib->dotID));
}

void IntegrationLevelController::OnDestroy() {
  if (_playBtn) _playBtn->onClick.Remove(this);
}

// Open: the first level, one whose forerunner lies on another map or is missing, or one whose forerunner was won.
void IntegrationLevelController::TestLock() {
  locked = false;
  if (_levelLib && _levelLib->dotID != 1) {
    // The forerunner is the level whose id is one lower, so 205 looks at 204; the map test keeps
    // 204 from locking 205 when the two lie on different maps.
    const auto previous = LevelLibrary::instance->GetItem(_currentLevelId - 1);
    locked = previous && previous->globalMapID == _levelLib->globalMapID &&
             !UserData::instance().levelStatistics.GetStatistics(previous->id);
  }
  // Written in both cases, so a level that has opened since the last test loses the off colour.
  if (_playBtnBg) _playBtnBg->color = locked ? offColor : onColor;
}

void IntegrationLevelController::OnPlay() {
  // Tested anew, since the statistics may have changed after the cell was made.
  TestLock();
  if (!_levelLib) return;
  if (locked) {
    const LocaleManager& texts = LocaleManager::instance();
    // For level 7 the alert names level 6, the one to win first. A locked level never has dotID 1,
    // so the number named is not 0.
    WindowsManager::instance->ShowAlert(
        texts.GetItem("zone-lock-levels-title"),
        Text::Replace(texts.GetItem("zone-lock-levels-alert"), "{level.title}", std::to_string(_levelLib->dotID - 1)));
  } else if (WindowsManager::instance->TestLifeToPlay(node())) {
    // The life test comes after the lock, so a locked level gets its alert without being asked for
    // a life.
    Log::Info("CLOSE ALL WINDOW from IntegrationLevelController");
    WindowsManager::instance->CloseAllOpened();
    SceneManager::instance->ShowLevel(_levelLib, {});
  }
}

void IntegrationRewardController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("description", _description)("closeBtn", _closeBtn)("grid", _grid)("boostPrefab", _boostPrefab);
}

// Without the base's open and close callbacks the window goes as soon as it is closed.
void IntegrationRewardController::OnCreate() {
  if (_closeBtn) {
    _closeBtn->onClick.Add(this, [this] {
      Log::Info("CLOSE IntegrationRewardController window from click");
      Close(false);
    });
  }
}

void IntegrationRewardController::Load(std::shared_ptr<const IntegrationLibItem> integration) {
  Open(true);
  if (_description) _description->SetText(LocaleManager::instance().GetItem("window-integrationReward-description"));
  // The parameter is empty after the move, so what follows reads the field.
  _currentIntegration = std::move(integration);
  if (_currentIntegration) FillRewards(*_currentIntegration, _grid, _boostPrefab);
}

void IntegrationRewardController::OnDestroy() {
  // The handler goes first, before the base class takes the window down.
  if (_closeBtn) _closeBtn->onClick.Remove(this);
  WindowController::OnDestroy();
}

void IntegrationBoostItemController::Fields(FieldList& fields) { fields("icon", _icon)("boostCount", _boostCount); }

void IntegrationBoostItemController::Load(const BoostLibItem& libItem, int boostCount) {
  if (_icon) _icon->SetSprite(libItem.getSpriteName());
  if (_boostCount) _boostCount->SetText(std::to_string(boostCount));
}
