/*
 * Runs the window of a won level from filling it to choosing the scene that follows. Load stores
 * the level and score and asks for the friends' top or offers a sign-in; the first frame connects
 * the buttons, and opening starts the stars and then the comparison with friends. Button handlers
 * do not change scenes themselves: they set a flag and close the window, and OnClosed reads the
 * flags. A handler must therefore set its flag before it calls Close.
 */
#include "levelscene/windows/LevelWinWindowController.h"

#include "app/catalogs/Controls.h"
#include "app/native/DeviceInfo.h"
#include "app/native/NetworkChecker.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "app/texts/LocaleManager.h"
#include "base/Log.h"
#include "engine/input/Collider.h"
#include "engine/motion/Animator.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"
#include "levelscene/windows/LevelResults.h"
#include "levelscene/windows/TopPanelController.h"
#include "map/events/Integrations.h"
#include "map/hud/MapUI.h"
#include "mechanics/tutorial/TutorialLevel.h"
#include "player/UserData.h"
#include "social/signin/AuthPanel.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(LevelWinWindowController);

namespace {

// Upright, the sign-in offer stands under the result frame.
constexpr Vec3 kAuthPanelPortrait{95, -635, 0}, kAuthPanelLandscape{585, -135, 0};

}  // namespace

// The names tie the template's entries to the members. The three main buttons, the title, the
// description and the goal grid are used without a null test, so a template has to supply them;
// the panels and the share toggle are tested and may be absent.
void LevelWinWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("closeBtn", closeBtn)("replayBtn", replayBtn)("nextLevelBtn", nextLevelBtn)("tellBtn", tellBtn);
  fields("starSmall", starSmall)("starMedium", starMedium)("starBig", starBig);
  fields("bestPanel", bestPanel)("outrunPanel", outrunPanel)("levelOutrunPanel", levelOutrunPanel);
  fields("recordLabel", recordLabel)("winPanel", winPanel)("topPanel", topPanel)("authPanel", authPanel);
  fields("titleLabel", titleLabel)("description", description)("conditions", conditions)("shareToggle", shareToggle);
  fields("topPanelTemplate", topPanelTemplate);
}

void LevelWinWindowController::Load(LevelData& level, LevelPtr next, bool isFirstWin) {
  levelData = &level;
  // The record and score are stored before the friends are asked, because the request uses the
  // record's id and its reply uses the score.
  record = level.levelLib;
  score = level.score;
  nextLevel = std::move(next);
  firstWin = isFirstWin;
  titleLabel->SetText(LevelResults::LevelTitle(record->dotID));
  description->SetText(LocaleManager::instance().GetItem("window-level-win-desc-base"));
  // ShowAuthPanel also takes the player who is signed in but offline, and hides the offer for that
  // case.
  if (SettingsManager::IsSynchronized() && DeviceInfo::IsNetworkAvailable()) {
    LoadTopPlayers();
  } else {
    ShowAuthPanel();
  }
  Run(OpenWhenLaidOut());
  LevelResults::FillGoalRows(*conditions, level);
  if (winPanel) winPanel->SetActive(true);
  // The comparison panels stay hidden until ShowResult picks one. An early friends' reply only
  // stores the top, since OnTopGet waits for isVisible before it shows a result.
  for (const Ref<Node>& panel : {bestPanel, outrunPanel, levelOutrunPanel}) {
    if (panel) panel->SetActive(false);
  }
  if (LevelResults::ShouldOfferOnlyClose(*record)) {
    LevelResults::OfferOnlyClose(*closeBtn, {replayBtn.get(), nextLevelBtn.get()});
  }
}

void LevelWinWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  LevelResults::PlayResultMusic("win_theme_1_1", node());
  closeBtn->Get<Collider>().onPress.Add(this, &LevelWinWindowController::OnCloseClick);
  replayBtn->Get<Collider>().onPress.Add(this, &LevelWinWindowController::OnReplayClick);
  nextLevelBtn->Get<Collider>().onPress.Add(this, &LevelWinWindowController::OnNextLevelClick);
  SceneManager::instance->onScreenOrientationChange.Add(this, &LevelWinWindowController::UpdateOrientation);
  // The event reports only changes, so the present orientation has to be applied once by hand.
  UpdateOrientation(Screen::orientation());
  // Sharing starts switched off; SetShare turns it on when a comparison panel has something to
  // tell and the player allows posts.
  if (shareToggle) shareToggle->SetValue(false);
}

void LevelWinWindowController::UpdateOrientation(ScreenOrientation orientation) {
  if (!authPanel) return;
  authPanel->node().position = orientation == ScreenOrientation::Portrait ? kAuthPanelPortrait : kAuthPanelLandscape;
  Reposition();
}

void LevelWinWindowController::OnOpened() {
  WindowController::OnOpened();
  Run([this]() -> Task {
    // Waits two frames after opening before the stars start. ShowResult follows after a delay of
    // 1, the same as the medium star's, so with three stars the big one, at 2, lights after the
    // comparison has been requested.
    co_await NextFrame(2);
    ShowStars();
    After("ShowResult", 1, [this] { ShowResult(); });
  });
}

void LevelWinWindowController::ShowStars() {
  // Counts the stars of this attempt's score, not of the best score on record.
  LevelResults::ShowStars(*this, record->GetCompleteStarsCount(score), starSmall.get(), starMedium.get(),
                          starBig.get());
}

void LevelWinWindowController::Hide() {
  WindowController::Hide();
  LevelResults::SetStarsShown(false, starSmall.get(), starMedium.get(), starBig.get());
}

void LevelWinWindowController::Show() {
  WindowController::Show();
  LevelResults::SetStarsShown(true, starSmall.get(), starMedium.get(), starBig.get());
}

void LevelWinWindowController::LoadRecord() {
  const auto best = UserData::instance().levelStatistics.GetStatistics(record->id);
  // A level without statistics shows 0.
  recordLabel->SetText(std::to_string(best ? best->bestScore : 0));
}

void LevelWinWindowController::OnCloseClick(bool isPressed) {
  if (isPressed) Close(false);
}

void LevelWinWindowController::OnReplayClick(bool isPressed) {
  if (!isPressed) return;
  replayLevel = true;
  Close(false);
}

void LevelWinWindowController::OnNextLevelClick(bool isPressed) {
  if (!isPressed) return;
  // With a trigger level of 100, level 98 leads on because 99 is below it. Level 99 leaves the
  // flag false, and OnClosed then goes to the map.
  showNextLevel = record->dotID + 1 < Controls::instance->underConstructionTriggerLevel;
  Close(false);
}

bool LevelWinWindowController::NeedShowBonus() const {
  const Controls& controls = *Controls::instance;
  // Tied to the first win, so replaying the trigger level does not bring the bonus again. The
  // trigger is compared with the level's id, whereas OnNextLevelClick compares the dotID.
  return firstWin && UserData::instance().bulbulyatorActive && controls.bongTriggerEnabled &&
         controls.bongTriggerLevel == record->id;
}

bool LevelWinWindowController::NeedShowAuth() const {
  const Controls& controls = *Controls::instance;
  return firstWin && !SettingsManager::IsSynchronized() && controls.authTriggerEnabled &&
         controls.authTriggerLevel == record->id;
}

bool LevelWinWindowController::AdvNextLevelConditions() const {
  return IntegrationsManager::Instance().currentIntegration && showNextLevel;
}

namespace {

// The level's tutorial may ask for the map after a win, in place of the next level.
bool TutorialSendsToMap() {
  const Ref<LevelData> level = LevelScene::levelData();
  return level && level->tutorialLevel && level->tutorialLevel->tutorialData.gotoMapOnVictory;
}

}  // namespace

// Tries the detours in order of priority: bonus, sign-in, then map. True means that one of them
// now decides the next scene, so the caller must not load its own.
bool LevelWinWindowController::ShowDetour(bool mapForRateApp, bool mapForTutorial) {
  if (NeedShowBonus()) {
    SceneManager::instance->ShowBonus(nullptr);
  } else if (NeedShowAuth()) {
    // All three callbacks lead to the map, so the player ends there however the sign-in turns out.
    WindowsManager::instance->ShowAuth2([] { SceneManager::instance->ShowMap(); },
                                        [] { SceneManager::instance->ShowMap(); },
                                        [] { SceneManager::instance->ShowMap(); });
  } else if ((mapForRateApp && MapUI::NeedShowRateApp()) || (mapForTutorial && TutorialSendsToMap())) {
    SceneManager::instance->ShowMap();
  } else {
    return false;
  }
  return true;
}

void LevelWinWindowController::OnClosed() {
  WindowController::OnClosed();
  MapUI::CheckNeedShowRateApp(record->dotID);
  // Runs before the early return, so the reward is tried even when a sign-in has already chosen
  // the map.
  IntegrationsManager::Instance().TryGiveRewardForCurrentIntegration();
  // A sign-in that changed the profile has chosen the way already: a second scene load would race with it.
  if (leftForMap) return;
  const bool nextChosen = showNextLevel || AdvNextLevelConditions();
  if (nextChosen && nextLevel) {
    // The post is started before the scene change, which may take the window away.
    NetworkChecker::CheckConnection(Bind(this, &LevelWinWindowController::MakeWallPost));
    if (!ShowDetour(true, true)) SceneManager::instance->ShowLevel(nextLevel, {});
  } else if (replayLevel) {
    if (!ShowDetour(true)) SceneManager::instance->ShowLevel(record, {});
  } else {
    // Next was chosen but there is no next level: the win is still posted, and the map takes the
    // place of the level. The close button also ends in this branch, with no flag set and so no
    // post.
    if (nextChosen) NetworkChecker::CheckConnection(Bind(this, &LevelWinWindowController::MakeWallPost));
    // Both map detours are left out here, since the map is where this branch goes anyway.
    if (!ShowDetour(false)) SceneManager::instance->ShowMap();
  }
}
