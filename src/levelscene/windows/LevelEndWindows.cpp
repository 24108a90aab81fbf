// The fail window, the leave-level question and the daily task's win.

#include "app/Main.h"
#include "app/native/DeviceInfo.h"
#include "app/scenes/SceneManager.h"
#include "app/texts/LocaleManager.h"
#include "app/util/QVExtension.h"
#include "base/Service.h"
#include "board/PlayPanel.h"
#include "engine/input/Collider.h"
#include "engine/motion/Animator.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"
#include "levelscene/windows/LevelResults.h"
#include "map/daily/DailyBonus.h"
#include "platform/Preferences.h"
#include "player/UserData.h"
#include "shop/adverts/AdvertisementManager.h"

REGISTER_COMPONENT(LevelFailWindowController);
REGISTER_COMPONENT(AbortLevelWindowController);
REGISTER_COMPONENT(DailyTaskLevelWinWindowController);

namespace {

// Task numbers count from zero but are shown from one: task 0 reads as 1.
std::string TaskTitle(int taskNum) {
  return LocaleManager::instance().GetItem("window_task_title") + " " + std::to_string(taskNum + 1);
}

}  // namespace

// ---- The fail window

void LevelFailWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("closeBtn", closeBtn)("replayBtn", replayBtn)("titleLabel", titleLabel)("description", description);
  fields("conditions", conditions);
}

// Settles the loss before showing it: the life is charged and the texts filled, then the window
// opens, and an advert may follow on top.
void LevelFailWindowController::Load(LevelData& levelData) {
  // Play is over from here on: a quit or a back key must not cost a second life.
  LevelScene::playDone = true;
  // Text that holds no number reads as 0, which CheckCanShowAdv takes to mean that no advert was
  // shown yet.
  _LastAdvShowed = std::atoi(Service<Preferences>().Get(kLastAdvertKey).c_str());
  LevelScene::ChargeLoss(levelData);
  FillTexts(levelData, "window-level-lost-desc");
  Reposition();
  if (LevelResults::ShouldOfferOnlyClose(*levelData.levelLib))
    LevelResults::OfferOnlyClose(*closeBtn, {replayBtn.get()});
  Open(true);

  AdvertisementManager& adverts = AdvertisementManager::Instance();
  // The time is stored before the advert starts, so the wait runs from the attempt and also holds
  // for later fail windows, which read it back from the preferences.
  if (adverts.CheckReadyFlag() && CheckCanShowAdv() && DeviceInfo::IsNetworkAvailable()) {
    _LastAdvShowed = QVExtension::GetTimestamp();
    Service<Preferences>().Set(kLastAdvertKey, std::to_string(_LastAdvShowed));
    adverts.ShowAdvertisement();
  }
}

// Shows the same window without the rest of Load: it does not set playDone, charge the loss, limit
// the buttons or show an advert.
void LevelFailWindowController::LoadOutOfShuffles(LevelData& levelData) {
  FillTexts(levelData, "window-level-shuffles-desc");
  Reposition();
  Open(true);
}

void LevelFailWindowController::FillTexts(LevelData& levelData, const char* descriptionKey) {
  titleLabel->SetText(LevelResults::LevelTitle(levelData.levelLib->dotID));
  description->SetText(LocaleManager::instance().GetItem(descriptionKey));
  LevelResults::FillGoalRows(*conditions, levelData);
}

bool LevelFailWindowController::CheckCanShowAdv() const {
  // True once the whole wait has passed, the last second included. If the wait were 300 and the
  // last advert came at 1000, then at 1200 there are 100 seconds left and the answer is false; at
  // 1300 it is 0 and the answer is true.
  return _LastAdvShowed <= 0 ||
         std::max(0, _LastAdvShowed - QVExtension::GetTimestamp() + SECONDS_TO_SHOW_NEW_ADV) == 0;
}

// Call it after Load or LoadOutOfShuffles, since both write the level's own title over this one.
void LevelFailWindowController::SetDailyQuestMode(int taskNum) { titleLabel->SetText(TaskTitle(taskNum)); }

void LevelFailWindowController::OnFirstFrame() {
  LevelResults::PlayResultMusic("lose_theme_1_1", node());
  WindowController::OnFirstFrame();
  closeBtn->Get<Collider>().onPress.Add(this, &LevelFailWindowController::OnCloseClick);
  replayBtn->Get<Collider>().onPress.Add(this, &LevelFailWindowController::OnReplayClick);
}

// The buttons only note what was chosen and close the window; OnClosed acts on it, so the scene
// does not change under a window that is still closing.
void LevelFailWindowController::OnCloseClick(bool isPressed) {
  if (!isPressed) return;
  isClose = true;
  Close(false);
}

void LevelFailWindowController::OnReplayClick(bool isPressed) {
  if (!isPressed) return;
  (UserData::instance().life.count > 0 ? isReplay : isClose) = true;
  Close(false);
}

// A replay keeps the daily task number, while going to the map resets it. A replay without a board
// also falls back to the map, and a close that neither button asked for leads nowhere from here.
void LevelFailWindowController::OnClosed() {
  WindowController::OnClosed();
  if (isReplay && PlayPanel::instance) {
    PlayPanel::instance->Replay(std::vector<int>{});
  } else if (isClose || isReplay) {
    DailyBonus::Instance().ResetCurrentTaskNumber();
    SceneManager::instance->ShowMap();
  }
}

// ---- Leaving the level

void AbortLevelWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("titleLabel", titleLabel)("textLabel", textLabel)("confirmButton", confirmButton)("cancelBtn", cancelBtn);
}

// Needs no Load: the window sets its flags ahead of the base class's first frame and then opens
// itself.
void AbortLevelWindowController::OnFirstFrame() {
  showHider = true;
  isCenter = true;
  staysOnTop = true;
  WindowController::OnFirstFrame();
  confirmButton->Get<Collider>().onClick.Add(this, &AbortLevelWindowController::OnConfirmClick);
  cancelBtn->Get<Collider>().onClick.Add(this, &AbortLevelWindowController::OnCancelClick);
  Open(true);
}

void AbortLevelWindowController::OnConfirmClick() {
  if (Main::instance) Main::instance->shownQuitConfirm = false;
  // The attempt has ended: quitting on the way to the map must not stamp a second life.
  LevelScene::playDone = true;
  UserData& user = UserData::instance();
  // Leaving costs a life, saved before the map is loaded. The confirm flag is lowered on this path
  // and in OnCancelClick, so neither answer leaves it raised.
  user.life.ChangeCount(-1);
  user.Save(true);
  SceneManager::instance->ShowMap();
  // The scene may hold no level by now, in which case no result is logged.
  if (const Ref<LevelData> level = LevelScene::levelData()) LevelScene::LogResult(*level, "Fail");
  Close(false);
}

void AbortLevelWindowController::OnCancelClick() {
  // Hands the board back to the player; staying costs no life.
  if (PlayPanel::instance) PlayPanel::instance->ReleaseFromQuestion();
  if (Main::instance) Main::instance->shownQuitConfirm = false;
  Close(false);
}

// ---- The daily task's win

void DailyTaskLevelWinWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("nextBtn", nextBtn)("winPanel", winPanel)("titleLabel", titleLabel)("description", description);
  fields("conditions", conditions)("starSmall", starSmall)("starMedium", starMedium)("starBig", starBig);
}

// The reward is given as the window loads, not on the button, so it does not depend on how the
// player leaves. Call this once per win, as each call gives the reward again.
void DailyTaskLevelWinWindowController::Load(LevelData& lvlData, int taskNum) {
  DailyBonus& daily = DailyBonus::Instance();
  daily.GiveTaskReward();
  // Follows the reward, so the reward is given while the current number still stands. The title is
  // unaffected, because it uses the number passed in.
  daily.ResetCurrentTaskNumber();
  levelData = &lvlData;
  titleLabel->SetText(TaskTitle(taskNum));
  description->SetText(LocaleManager::instance().GetItem("window-level-win-desc-base"));
  Run(OpenWhenLaidOut());
  LevelResults::FillGoalRows(*conditions, lvlData);
  if (winPanel) winPanel->SetActive(true);
}

void DailyTaskLevelWinWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  LevelResults::PlayResultMusic("win_theme_1_1", node());
  nextBtn->Get<Collider>().onPress.Add(this, &DailyTaskLevelWinWindowController::OnNextButtonClick);
}

void DailyTaskLevelWinWindowController::OnOpened() {
  WindowController::OnOpened();
  // The stars wait for the window to open and for two more frames. Their count comes from the
  // level's final score, and without a level none are shown.
  Run([this]() -> Task {
    co_await NextFrame(2);
    if (levelData) {
      LevelResults::ShowStars(*this, levelData->levelLib->GetCompleteStarsCount(levelData->score), starSmall.get(),
                              starMedium.get(), starBig.get());
    }
  });
}

// Goes straight to the map without touching the task number, which Load has already reset.
void DailyTaskLevelWinWindowController::OnNextButtonClick(bool isPressed) {
  if (!isPressed) return;
  Close(false);
  SceneManager::instance->ShowMap();
}

// Hide and Show switch the same three stars along with the window, so what one takes away the
// other brings back.
void DailyTaskLevelWinWindowController::Hide() {
  WindowController::Hide();
  LevelResults::SetStarsShown(false, starSmall.get(), starMedium.get(), starBig.get());
}

void DailyTaskLevelWinWindowController::Show() {
  WindowController::Show();
  LevelResults::SetStarsShown(true, starSmall.get(), starMedium.get(), starBig.get());
}
