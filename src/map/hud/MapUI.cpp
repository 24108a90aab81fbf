/*
 * Runs the map's buttons and counters and brings up the prompts that wait for the player there.
 * OnCreate wires the clicks and picks the mail icons by sign-in state; OnFirstFrame then fills the
 * counters, asks the server for news and shows what is pending. Two static flags outlive the
 * screen, so a request made during a level is still there when the next map starts. The daily
 * bonus, friends and mail clicks look at the sign-in first and at the connection second.
 */
#include "map/hud/MapUI.h"

#include "app/Main.h"
#include "app/audio/AudioManager.h"
#include "app/catalogs/Controls.h"
#include "app/native/DeviceInfo.h"
#include "app/native/NetworkChecker.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "app/util/QVExtension.h"
#include "base/Log.h"
#include "base/Service.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/catalogs/ZoneLibrary.h"
#include "map/daily/DailyBonus.h"
#include "map/events/IntegrationButtons.h"
#include "map/events/Integrations.h"
#include "map/scene/MapScene.h"
#include "mechanics/tutorial/TutorialHint.h"
#include "platform/Clock.h"
#include "platform/GamesService.h"
#include "player/UserData.h"
#include "player/server/Requests.h"
#include "shop/offers/SupersaleManager.h"
#include "social/mailbox/MessageUI.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(MapUI);

using QVSAPI::ResponseStatus;

namespace {

constexpr int kLastLevelWithoutQuests = 2;

bool MoreThanADayApart(DateTime later, DateTime earlier) {
  // Counts elapsed time, not calendar days: 23:00 and 01:00 the next morning are two hours apart,
  // and a gap of exactly one day is not yet enough.
  return later.ticks - earlier.ticks > DateTime::kTicksPerDay;
}

bool IsOnlineAndSignedIn() { return DeviceInfo::IsNetworkAvailable() && SettingsManager::IsSynchronized(); }

}  // namespace

void MapUI::CheckNeedShowRateApp(int currentLevel) {
  const Controls& controls = *Controls::instance;
  const UserData& user = UserData::instance();
  // Assigned, not just raised: a call whose conditions fail also withdraws an earlier request. The
  // pause since the last showing must be exceeded, while the level may equal its trigger.
  needShowRateApp =
      DeviceInfo::IsNetworkAvailable() && controls.rateTriggerEnabled && user.needShowRateApp &&
      QVExtension::GetTimestamp() - user.lastShowRateApp > controls.timeForRateAppWindowAfterLastShowing &&
      currentLevel >= controls.rateTriggerLevel;
}

void MapUI::Fields(FieldList& fields) {
  BaseUI::Fields(fields);
  fields("bookBtn", bookBtn)("bulbulyatorBtn", bulbulyatorBtn)("fortuneBtn", fortuneBtn)("friendsBtn", friendsBtn);
  fields("dailyBonusBtn", dailyBonusBtn)("dailyBonusBtnNotification", dailyBonusBtnNotification)("marketBtn",
                                                                                                 marketBtn);
  fields("mailBtn", mailBtn)("mailBtnCounter", mailBtnCounter)("mailIcon", mailIcon)("mailSocialIcon", mailSocialIcon);
  fields("starsCountLabel", starsCountLabel)("viralityCountLabel", viralityCountLabel);
  fields("supersaleButton", _supersaleButton)("integrationButtons", _integrationButtonGridController);
  fields("zoneTitleLabel", zoneTitleLabel);
}

// The rows of buttons are grids, which close their gaps by themselves whenever a button shows or hides.
void MapUI::OnCreate() {
  // IntegrationController reaches the screen through this handle, so it has to be set before
  // OnFirstFrame calls ShowIntegrations.
  instance = this;
  CheckBulbylator();
  marketBtn->onClick.Add(this, [] { WindowsManager::instance->ShowMarket(0); });
  dailyBonusBtn->onClick.Add(this, OnDailyBonusClick);
  friendsBtn->onClick.Add(this, OnFriendsClick);
  bookBtn->onClick.Add(this, [] { SceneManager::instance->ShowTales(); });
  fortuneBtn->onClick.Add(this, [] { WindowsManager::instance->ShowAlert("title", "fortune"); });

  const bool signedIn = SettingsManager::IsSynchronized();
  mailIcon->SetActive(signedIn);
  mailBtnCounter->SetActive(signedIn);
  mailSocialIcon->SetActive(!signedIn);
  // The handler is picked once, for the sign-in state of this moment. Signing in through
  // OnAuthClick builds the map anew, and the choice is then made again.
  mailBtn->onClick.Add(this, signedIn ? OnMailClick : OnAuthClick);
  SupersaleManager::Instance().CheckSupersaleAvailability(
      Bind(this, [this](bool available) { _supersaleButton->SetActive(available); }));
}

void MapUI::OnFirstFrame() {
  BaseUI::OnFirstFrame();
  UserData& user = UserData::instance();
  const double serverAhead = user.serverTimestamp - Service<Clock>().UtcSeconds();
  // The device's time is shifted by the server's lead: a server 60 seconds ahead gives the local
  // time plus 60 seconds. The clamp bounds the lead, because converting a double that does not fit
  // into a 64-bit integer is undefined.
  currentTime = {DateTime::Now().ticks +
                 static_cast<std::int64_t>(std::clamp(serverAhead, -1e10, 1e10) * DateTime::kTicksPerSecond)};
  AudioManager::instance->PlayMapMusic();
  ShowStars();
  // At levels 1 and 2 the button goes; from level 3 on it stays as the template has it.
  if (user.levelStatistics.currentLevel <= kLastLevelWithoutQuests) dailyBonusBtn->node().SetActive(false);
  viralityCountLabel->SetText("0");
  // Listening starts before the count is requested, so that a change raised by that request is not
  // missed.
  user.onMessageCountChange.Add(this, &MapUI::OnMessageCountChange);
  MessageUI::GetPresentsCount(nullptr);

  ShowZoneAchievment();
  TryShowRateApp();
  TryShowDailyBonusButtonNotificationIcon();
  TryShowIntegrationReward();
  // This comes back to ShowIntegrationButtons through the static instance, with the ids of the
  // events that are active.
  IntegrationController::Instance().ShowIntegrations();
}

void MapUI::ShowIntegrationButtons(const std::vector<std::string>& integrationIds) {
  _integrationButtonGridController->Initialize(integrationIds);
}

void MapUI::CheckBulbylator() {
  const bool offered = UserData::instance().bulbulyatorActive && DeviceInfo::IsNetworkAvailable();
  bulbulyatorBtn->node().SetActive(offered);
  // The press is wired only while the bonus is offered. ShowReturnFriendWindow borrows this same
  // button, but only when it finds it hidden.
  if (offered) bulbulyatorBtn->OnPressDown(this, [] { SceneManager::instance->ShowBonus(nullptr); });
}

void MapUI::ShowStars() {
  const ZonePtr zone = ZoneLibrary::instance->GetItem(MapScene::currentZoneID);
  // For an unknown zone the title and the count keep what they showed before.
  if (!zone) return;
  if (zoneTitleLabel) zoneTitleLabel->SetKey(zone->title);
  // The second number is the most that the zone can give: with a grading of 3 and 20 levels it
  // would be 60.
  starsCountLabel->SetText(fmt::format("{}/{}", UserData::instance().levelStatistics.GetZoneStarCount(*zone),
                                       LevelLibrary::GRADING_COUNT * zone->levels.size()));
}

void MapUI::ShowZoneAchievment() {
  // Goes through the whole catalog at each start of the map, not just the zone on show, so a
  // report that failed on one visit is made again on the next. A zone counts as finished once its
  // last level has statistics.
  for (const ZonePtr& zone : ZoneLibrary::instance->items) {
    const LevelPtr last = ZoneLibrary::instance->FindMaxLevelOfZone(zone->id);
    if (!last || !UserData::instance().levelStatistics.GetStatistics(last->id)) continue;
    try {
      Service<GamesService>().ReportProgress(zone->googleAchievement, 100, nullptr);
    } catch (const std::exception& error) {
      // One report that throws is logged, and the loop goes on to the next zone.
      Log::Info("EXEPTION ACHIEVEMENT = {}", error.what());
    }
  }
}

void MapUI::TryShowRateApp() {
  if (needShowRateApp) WindowsManager::instance->ShowRateApp();
}

void MapUI::TryShowDailyBonusButtonNotificationIcon() {
  // Without a connection or a sign-in there is no asking whether the bonus has been taken, so the
  // mark is simply shown.
  if (!IsOnlineAndSignedIn()) {
    dailyBonusBtnNotification->SetActive(true);
    return;
  }
  const auto DbBtnNotificationCallback = [this](ResponseStatus status, const std::string& reply) {
    // A late reply must not wipe the task that the player has just set out on.
    if (SceneManager::instance->IsSwitching()) return;
    // The reply has to be loaded before IsDailyBonusTaken is asked below. Any status but READY
    // skips the loading and leaves the mark on.
    if (status == ResponseStatus::READY) DailyBonus::Instance().LoadDbInfo(reply);
    dailyBonusBtnNotification->SetActive(status != ResponseStatus::READY ||
                                         !DailyBonus::Instance().IsDailyBonusTaken());
  };
  QVSAPI::RequestDailyBonus::GetDailyBonusInfo(UserData::instance().socialID, Bind(this, DbBtnNotificationCallback));
}

void MapUI::TryShowIntegrationReward() {
  // The flag is cleared as it is read, so one prize opens one window, and later visits to the map
  // open none.
  if (std::exchange(needShowIntegrationReward, false)) WindowsManager::instance->ShowIntegrationRewardWindow();
}

void MapUI::OnMessageCountChange() {
  const int count = UserData::instance().ViralityCount();
  mailBtn->node().SetActive(count != 0);
  viralityCountLabel->SetText(std::to_string(count));
  // A lesson on the map shows once: the mailbox waits for the next visit rather than take it away unseen.
  if (count > 0 && Main::messageShowCount == 0 && IsOnlineAndSignedIn() && !TutorialHint::instance) {
    // Set before the mailbox opens: a further change of the count then finds it above zero and
    // does not open the mailbox again.
    Main::messageShowCount = 1;
    SceneManager::instance->ShowMessage();
  }
}

void MapUI::OnDailyBonusClick() {
  // The click ends at the sign-in window. Nothing carries on to the bonus afterwards, so the
  // player has to press again.
  if (!SettingsManager::IsSynchronized()) {
    WindowsManager::instance->ShowAuth(nullptr);
    return;
  }
  NetworkChecker::CheckConnection([] {
    WindowsManager::instance->ShowLoading();
    WindowsManager::instance->ShowDailyBonus();
  });
}

void MapUI::OnFriendsClick() {
  if (SettingsManager::IsSynchronized()) {
    NetworkChecker::CheckConnection([] { SceneManager::instance->ShowFriends(); });
  } else {
    WindowsManager::instance->ShowAuth2(nullptr);
  }
}

// The sign-in is checked again here because it may have ended since OnCreate chose this handler.
void MapUI::OnMailClick() {
  if (SettingsManager::IsSynchronized()) {
    NetworkChecker::CheckConnection([] { SceneManager::instance->ShowMessage(); });
  } else {
    OnAuthClick();
  }
}

// After the sign-in the map is built again, for the signed-in player.
void MapUI::OnAuthClick() {
  WindowsManager::instance->ShowAuth([](bool, const std::string&) { SceneManager::instance->ShowMap(); });
}

void MapUI::TryShowDailyBonus() const {
  // Needs currentTime, which OnFirstFrame sets, so it must not be called earlier. A bonus last
  // taken 25 hours ago opens the window, one taken 24 hours ago does not.
  if (!Main::dailyBonusShown && MoreThanADayApart(currentTime, UserData::instance().dailyBonusLastTaken)) {
    Main::dailyBonusShown = true;
    WindowsManager::instance->ShowDailyBonus();
  } else {
    UserData::instance().dailyBonusLastSeen = currentTime;
  }
}

void MapUI::CheckAvailableSecondaryPanel() const {
  UserData& user = UserData::instance();
  // Only the counter starts again; the time of the last request stays as it was.
  if (MoreThanADayApart(currentTime, user.secondaryPanel_lastRequest)) user.secondaryPanel_requestCount = 0;
}

Task MapUI::UpdateVirality() {
  co_await EndOfFrame(3);
  MessageUI::GetPresentsCount(nullptr);
}

void MapUI::DecreaseVirality() {
  UserData& user = UserData::instance();
  // Keeps the count from going below zero: 1 becomes 0, while 0 is left alone and logged.
  if (user.ViralityCount() <= 0) {
    Log::Warning("Virality count less 0");
  } else {
    user.SetViralityCount(user.ViralityCount() - 1);
  }
}

void MapUI::ShowReturnFriendWindow() {
  // A visible button already serves the bonus offer, and its press must not be given a second
  // meaning.
  if (bulbulyatorBtn->node().IsActive() || !DeviceInfo::IsNetworkAvailable()) return;
  QVSAPI::RequestVirality::GetFilter(
      QVSAPI::FilterType::APP_FRIEND, 1, Bind(this, [this](ResponseStatus status, const std::string& reply) {
        const Json friends = Json::TryParse(reply).Path("response/data");
        // Only a READY reply with a filled list under response/data brings the button up. An
        // error, another shape or an empty list leaves it hidden.
        if (status != ResponseStatus::READY || !friends.IsArray() || friends.size() == 0) return;
        bulbulyatorBtn->node().SetActive(true);
        bulbulyatorBtn->OnPressDown(this, [] { WindowsManager::instance->ShowReturnFriend(); });
      }));
}
