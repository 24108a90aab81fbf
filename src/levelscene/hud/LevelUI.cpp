/*
 * Runs the level's HUD: it shows the layout that fits the screen's orientation, passes changes of
 * the boosts bars on to both layouts, and decides how play starts. On the first frame the first
 * level goes straight to play, while other levels keep drags off and open the prestart window.
 * Since both bars get the same colour and state here, a turn of the screen needs no copying
 * between them. A second, small component lets the gear button pause the board and open the
 * settings.
 */
#include "levelscene/hud/LevelUI.h"

#include "app/audio/AudioManager.h"
#include "board/PlayPanel.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "levelscene/LevelScene.h"
#include "levelscene/boosts/BoostsPanelController.h"
#include "mechanics/goals/ConditionController.h"
#include "mechanics/goals/ConditionsPanelController.h"
#include "player/UserData.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(LevelUI);
REGISTER_COMPONENT(LevelSettingsBtnController);

namespace {

constexpr float kGridRefreshDelay = 0.1f;
const Color kBoostsGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void LevelUI::Fields(FieldList& fields) {
  BaseUI::Fields(fields);
  fields("landscapeUI", landscapeUI)("portraitUI", portraitUI);
  fields("landscapeConditionPanel", landscapeConditionPanel)("portraitConditionPanel", portraitConditionPanel);
  fields("landscapeBoostsPanel", landscapeBoostsPanel)("portraitBoostsPanel", portraitBoostsPanel);
}

void LevelUI::OnCreate() {
  instance = this;
  // The flag is static and outlives a HUD, so a value left by an earlier level is cleared here.
  onDrag = false;
  BaseUI::OnCreate();
}

void LevelUI::OnFirstFrame() {
  BaseUI::OnFirstFrame();
  AudioManager::instance->Play("start_level");
  if (UserData::instance().levelStatistics.currentLevel == LevelStatisticsData::kFirstLevel) {
    // The first level has no prestart window to wait for: open windows are removed, drags are
    // allowed at once and the board is resumed.
    WindowsManager::instance->RemoveAllWindow();
    onDrag = true;
    if (PlayPanel::instance) PlayPanel::instance->Resume();
  } else {
    onDrag = false;
    Run(ShowPrestart());
  }
}

Task LevelUI::ShowPrestart() {
  co_await EndOfFrame();
  WindowsManager::instance->ShowPrestartLevel(LevelScene::levelData().get(), nullptr);
}

void LevelUI::UpdateOrientation(ScreenOrientation newOrientation) {
  BaseUI::UpdateOrientation(newOrientation);
  for (const Ref<ConditionsPanelController>& panel : {landscapeConditionPanel, portraitConditionPanel}) {
    if (!panel) continue;
    // The counters of both layouts are brought up to date, the hidden one included, before the
    // switch below.
    for (const auto& counter : panel->items) {
      if (counter->item) counter->item->UpdateCount();
    }
  }
  // There is no current layout on the first call. If the orientation has not changed, the same
  // layout is turned off and on again.
  if (currentUI) currentUI->SetActive(false);
  currentUI = newOrientation == ScreenOrientation::Portrait ? portraitUI : landscapeUI;
  if (currentUI) currentUI->SetActive(true);
}

// ---- Both boosts bars at once

void LevelUI::SetBoostsActive(bool value) {
  for (const Ref<BoostsPanelController>& bar : {portraitBoostsPanel, landscapeBoostsPanel}) {
    if (bar) bar->node().SetActive(value);
  }
}

void LevelUI::ShowBoosts() {
  SetBoostsColor(Color{});
  SetBoostsEnabled(true);
}

// The bars stay in view, grey and without taps. SetBoostsActive is the call that takes them off
// the screen.
void LevelUI::HideBoosts() {
  SetBoostsColor(kBoostsGrey);
  SetBoostsEnabled(false);
}

void LevelUI::SetBoostsColor(Color color) {
  for (const Ref<BoostsPanelController>& bar : {portraitBoostsPanel, landscapeBoostsPanel}) {
    if (bar) bar->SetColor(color);
  }
}

void LevelUI::SetBoostsEnabled(bool state) {
  for (const Ref<BoostsPanelController>& bar : {portraitBoostsPanel, landscapeBoostsPanel}) {
    if (bar) bar->SetEnabled(state);
  }
  // The grids are laid out again 0.1 s after the bars are enabled. Disabling asks for no new
  // layout.
  if (state) After("RefreshGrid", kGridRefreshDelay, [this] { RefreshGrid(); });
}

void LevelUI::RefreshGrid() {
  for (const Ref<BoostsPanelController>& bar : {portraitBoostsPanel, landscapeBoostsPanel}) {
    if (!bar || !bar->grid) continue;
    bar->grid->SetEnabled(false);
    bar->grid->SetEnabled(true);
    bar->grid->Reposition();
  }
}

// ---- The gear

void LevelSettingsBtnController::Fields(FieldList& fields) { fields("settingsBtn", settingsBtn); }

void LevelSettingsBtnController::OnFirstFrame() {
  // A node without a Button gets one here, so the template need not carry it.
  if (settingsBtn) settingsBtn->GetOrAdd<Button>().onClick.Add(this, &LevelSettingsBtnController::OnSettingsClick);
}

void LevelSettingsBtnController::OnSettingsClick() {
  if (PlayPanel::instance) PlayPanel::instance->Pause();
  WindowsManager::instance->ShowSettings();
}
