/*
 * Runs the three tasks of the bonus screen and pays out their shared reward. A finished task is
 * remembered outside the panel, as a flag of UserData or as the synchronized state of the
 * settings, and CheckTick turns those records into ticked, switched-off buttons. The reward opens
 * once all three task buttons are off. Signing in and inviting are answered later through
 * callbacks, so the panel keeps what they need in _authFromShare, _pids, _friends and
 * _isGetFriends. An invitation runs from the press through a connection check and the friends list
 * to one request, whose answer either ends it or moves on to another friend.
 */
#include "app/diagnostics/DebugLogger.h"
#include "app/native/NetworkChecker.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "level/catalogs/GoalLibrary.h"
#include "levelscene/bonus/BonusUI.h"
#include "levelscene/windows/ExtraMovesWindows.h"
#include "player/UserData.h"
#include "player/analytics/LogTable.h"
#include "player/server/RequestSync.h"
#include "social/ViralityLibrary.h"
#include "social/platforms/PlatformCurrent.h"
#include "ui/windows/Alerts.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(BonusPanel);

namespace {

void Trace(const std::string& step) { DebugLogger::StepTracking(BonusPanel::kTrace, step); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void BonusPanel::Fields(FieldList& fields) {
  fields("_authBtn", _authBtn)("_rateBtn", _rateBtn)("_shareFriends", _shareFriends)("_rewardBtn", _rewardBtn);
  fields("_coins", _coins);
}

void BonusPanel::OnFirstFrame() {
  DebugLogger::StartTracking(kTrace);
  _authBtn->OnPressDown(this, &BonusPanel::OnAuth);
  _rateBtn->onPress.Add(this, &BonusPanel::OnRatePress);
  _shareFriends->onPress.Add(this, &BonusPanel::OnSharePress);
  _rewardBtn->onPress.Add(this, &BonusPanel::OnRewardPress);
  _mapUi = Scene::Find("UI Root");
  // Before the catalogs are read there is no reward to give, as with a catalog that lacks it.
  _libItem = GoalLibrary::instance ? GoalLibrary::instance->GetItem(GoalLibrary::ID_BONUS_SCREEN) : nullptr;
  if (_coins) _coins->SetText(std::to_string(_libItem ? _libItem->drops.GetCurrency2Count() : 0));
  _virLibItem =
      ViralityLibrary::instance ? ViralityLibrary::instance->GetByType(ViralityLibrary::TYPE_INVITE) : nullptr;
  CheckTick();
}

void BonusPanel::OnDestroy() { DebugLogger::FinishTracking(kTrace); }

// The buttons themselves are the input for the reward: a task counts as done when its button is
// off. This method switches task buttons off and never on, so a handler may disable its own button
// first and then call it. A player who has signed in and rated but invited nobody still has
// _shareFriends on, so the reward stays shut.
void BonusPanel::CheckTick() {
  const UserData& user = UserData::instance();
  if (SettingsManager::IsSynchronized()) DisableButton(*_authBtn);
  if (user.appRateDone) DisableButton(*_rateBtn);
  if (user.shareFriendsDone) DisableButton(*_shareFriends);
  const bool allDone = !_authBtn->isEnabled() && !_rateBtn->isEnabled() && !_shareFriends->isEnabled();
  // Without its reward record the screen has nothing to give.
  if (allDone && user.bulbulyatorActive && _libItem) {
    EnableButton(*_rewardBtn);
  } else {
    // Not DisableButton, which would also show a tick.
    _rewardBtn->SetIsEnabled(false);
  }
}

// Marks a task as done rather than merely unavailable. A button without a child named "Tick" is
// only switched off.
void BonusPanel::DisableButton(Button& button) {
  button.SetIsEnabled(false);
  if (const Ref<Node> tick = button.node().FindChild("Tick")) tick->SetActive(true);
}

void BonusPanel::EnableButton(Button& button) { button.SetIsEnabled(true); }

// ---- Signing in

void BonusPanel::OnAuth() {
  Trace("OnAuth");
  WindowsManager::instance->ShowAuth3(Bind(this, &BonusPanel::OnSignInSuccess), Bind(this, &BonusPanel::OnSignInFail));
}

void BonusPanel::OnSignInSuccess(bool profileChange, const std::string& platform) {
  Trace(fmt::format("OnSignInSuccess change {} platform {}", TrueFalse(profileChange), platform));
  UserData& user = UserData::instance();
  // A sign-in that the invite button asked for completes the invite task too.
  if (_authFromShare) {
    DisableButton(*_shareFriends);
    user.shareFriendsDone = true;
  }
  DisableButton(*_authBtn);
  // Comes after the buttons are switched off, because their state decides whether the reward
  // opens.
  CheckTick();
  user.Save(false);
  SceneManager::instance->ShowMap();
}

void BonusPanel::OnSignInFail(bool isSyncError) {
  Trace(fmt::format("OnSignInFail {}", TrueFalse(isSyncError)));
  // Otherwise a later sign-in from its own button would complete the invite task as well.
  _authFromShare = false;
}

// ---- Rating the game

void BonusPanel::OnRatePress(bool isPressed) {
  Trace(fmt::format("OnRateClick {}", TrueFalse(isPressed)));
  // The handler is also called with false, which must not open the window a second time.
  if (!isPressed) return;
  WindowsManager::instance->ShowRateApp(Bind(this, [this] {
    // The button is switched off here directly, so CheckTick counts the task even if appRateDone
    // is not set yet.
    DisableButton(*_rateBtn);
    CheckTick();
  }));
}

// ---- Inviting a friend

void BonusPanel::OnSharePress(bool isPressed) {
  _inviteFriend = false;
  Trace(fmt::format("OnShareFriends {}", TrueFalse(isPressed)));
  if (!isPressed) return;
  NetworkChecker::CheckConnection(Bind(this, [this] {
    if (!SettingsManager::IsSynchronized()) {
      // Remembered until the sign-in answers, since OnSignInSuccess cannot tell by itself which
      // button led to it.
      _authFromShare = true;
      return WindowsManager::instance->ShowConfirm(TextOf("window-auth-title"), TextOf("window-auth-description"),
                                                   Bind(this, &BonusPanel::OnAuth));
    }
    // Without the message of an invitation nobody can be asked.
    if (!_virLibItem) return Alerts::Show("window-error-title", "free-moves-not-friends-desc");
    // The overlay stays up over the whole chain of friends; CallBackFriendInvite takes it down on
    // success, on cancel and on an empty answer.
    WindowsManager::instance->ShowLoading();
    // Reset before the request, because its answer can lead to GetFriends, which hands this flag
    // to LoadFriendsOnce.
    _isGetFriends = false;
    PlatformCurrent::GetFriendsInvite(Bind(this, &BonusPanel::FriendsInvite));
  }));
}

// Serves both as the answer to a friends request and as the next step after a failed invitation.
// One friend is asked at a time; an empty id means that the list gave nobody, and GetFriends takes
// over.
void BonusPanel::FriendsInvite(const Json::Items& friends) {
  Trace(fmt::format("FriendsInvite {}", friends.size()));
  _friends = friends;
  if (const std::string id = FreeMovesWindowController::DrawFriendToAsk(_friends); !id.empty()) {
    // Kept so that an answer that names no friend can still be matched to the one who was asked.
    _pids = {id};
    return FreeMovesWindowController::AskFriends(_virLibItem->wallMessage(), _pids, _inviteFriend,
                                                 Bind(this, &BonusPanel::CallBackFriendInvite));
  }
  GetFriends();
}

void BonusPanel::GetFriends() {
  Trace(fmt::format("GetFriends {}", TrueFalse(_isGetFriends)));
  FreeMovesWindowController::LoadFriendsOnce(_isGetFriends, Bind(this, &BonusPanel::FriendsInvite));
}

void BonusPanel::CallBackFriendInvite(const SocialResponses& responses) {
  Trace(fmt::format("CallBackFriendInvite {}", responses.size()));
  // No answer at all is taken as a cancel, so that the overlay does not stay for good.
  if (responses.empty()) return WindowsManager::instance->HideLoading(true);
  UserData& user = UserData::instance();
  // Read before the loop: a failed answer goes on to FriendsInvite, which may put the next
  // friend's id into _pids while later answers are still to be handled.
  const std::string asked = _pids.empty() ? "" : _pids.front();
  // A copy: going on to the next friend may hand the platform's list back to it to be refilled.
  for (const SocialResponse response : SocialResponses(responses)) {  // NOLINT(performance-for-range-copy)
    const std::string friendId = response.friendId.empty() ? asked : response.friendId;
    switch (response.state) {
      case SocialResponseState::Fail:
        user.AddFriendsRequestLife(friendId);
        // FriendsInvite assigns its argument to _friends, so it gets a copy and not the member
        // itself. The overlay is left up, as the search for a friend goes on.
        FriendsInvite(Json::Items(_friends));
        break;
      case SocialResponseState::Cancel: WindowsManager::instance->HideLoading(true); break;
      case SocialResponseState::Success:
        // The flag is set before the save, so the finished task is part of what is stored.
        user.shareFriendsDone = true;
        user.Save(true);
        user.AddFriendsRequestLife(friendId);
        DisableButton(*_shareFriends);
        CheckTick();
        LogTable::AddTransactionVirality(_virLibItem ? _virLibItem->id : 0, false, friendId, user.socialID, "send");
        WindowsManager::instance->HideLoading(true);
        break;
    }
  }
}

// ---- The reward

void BonusPanel::OnRewardPress(bool isPressed) {
  Trace(fmt::format("OnRewardClick {}", TrueFalse(isPressed)));
  UserData& user = UserData::instance();
  // Once taken, the reward is gone: a second press in the same moment gives nothing.
  if (!isPressed || !_libItem || !user.bulbulyatorActive) return;
  user.bulbulyatorActive = false;
  const Drops& reward = _libItem->drops;
  user.ApplyDrops(reward);
  // Every kind of boost gets a row of its own with its count; the coins follow in a separate row
  // under item 0, and only if there are some.
  for (const BoostDropItem& boost : reward.GetBoostItems()) {
    LogTable::AddTransactionGifts(LogTable::TransactionType::BULBULATOR, boost.libItem, boost.count);
  }
  if (const int coins = reward.GetCurrency2Count(); coins > 0) {
    LogTable::AddTransactionGifts(LogTable::TransactionType::BULBULATOR, 0, coins);
  }
  // Saved after both the cleared flag and the drops, so that the two are stored together, and
  // before the sync is requested.
  user.Save(true);
  // The map's bonus button hears of this when the map is built again; no one in this scene listens.
  QVSAPI::RequestSync::Default(SettingsManager::GetSettingValue(SettingsManager::SETTINGS::platform),
                               SettingsManager::GetId(), {}, true);
  _rewardBtn->SetIsEnabled(false);
  // The map is shown from the alert's callback, not right after the alert is opened.
  Alerts::Show("scene-bonus-title", "bulbulator-reward-alert", [] { SceneManager::instance->ShowMap(); });
}
