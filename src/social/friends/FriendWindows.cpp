/*
 * Implements four friend windows, the rows of the friend picker, and the WindowsManager methods
 * that create them. The weekly invite asks the server for a friend, sends the invitation through
 * the current network, then asks for the bonus and credits it. The return window only waits for an
 * answer and closes, and the invite prompt answers with an alert. The picker lists both friend
 * lists of FriendsManager and hands a clicked friend's id to the callback it was loaded with.
 * Server and network answers come later, so the steps of a window are chained through callbacks.
 */
#include "social/friends/FriendWindows.h"

#include "app/catalogs/Controls.h"
#include "app/downloads/DownloadTexture.h"
#include "app/native/DeviceInfo.h"
#include "app/scenes/SceneManager.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "player/UserData.h"
#include "player/analytics/LogTable.h"
#include "player/server/Requests.h"
#include "social/ViralityLibrary.h"
#include "social/friends/FriendsManager.h"
#include "social/platforms/PlatformCurrent.h"
#include "ui/windows/Alerts.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(WeeklyInviteWindowController);
REGISTER_COMPONENT(ReturnFriendWindowController);
REGISTER_COMPONENT(InviteWindowController);
REGISTER_COMPONENT(FriendsWindowController);
REGISTER_COMPONENT(FriendController);

namespace {

using QVSAPI::ResponseStatus;

// The invite prompt's only answer, shown as it stands.
constexpr char kInviteError[] = "Error";
constexpr Color kOnline{0, 1, 0, 1}, kOffline{1, 0, 0, 1};

}  // namespace

void WindowsManager::ShowWeeklyInvite(Action inviteCallback) {
  LoadAndOpen<WeeklyInviteWindowController>(GetWindowPath("WeeklyInvite"), std::move(inviteCallback));
}

// Nothing in the game opens these two: each shows from its first frame, off the stack.
void WindowsManager::ShowReturnFriend() { Create<ReturnFriendWindowController>(GetWindowPath("ReturnFriend")); }

void WindowsManager::ShowInvite(Action successCallback, Action failCallback, Action cancelCallback) {
  CreateAndLoad<InviteWindowController>(GetWindowPath("Invite"), std::move(successCallback), std::move(failCallback),
                                        std::move(cancelCallback));
}

void WindowsManager::ShowFriends(Action onCloseCallback, FriendsWindowController::ClickCallback onClickCallback) {
  CreateAndLoad<FriendsWindowController>(GetWindowPath("Friends"), std::move(onCloseCallback),
                                         std::move(onClickCallback));
}

// Load is not called here, so the picker gets neither callback; a row tests for the click callback
// before it uses it.
void WindowsManager::ShowFrineds() { Create<FriendsWindowController>(GetWindowPath("Friends")); }

// ---- Weekly invite

void WeeklyInviteWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("friendAvatar", friendAvatar)("friendName", friendName)("cancelButton", cancelButton);
  fields("inviteButton", inviteButton);
}

void WeeklyInviteWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  // The button stays off until OnProposal has a friend to invite.
  inviteButton->SetIsEnabled(false);
  cancelButton->onClick.Add(this, [this] { Close(false); });
  inviteButton->onClick.Add(this, &WeeklyInviteWindowController::OnInviteButtonClick);
  QVSAPI::RequestVirality::GetFilter(QVSAPI::FilterType::NOT_APP_FRIEND, 1,
                                     Bind(this, [this](ResponseStatus status, const std::string& reply) {
                                       // Any other status leaves the window open with the invite
                                       // button off, and the player leaves by the cancel button.
                                       if (status == ResponseStatus::READY) OnProposal(reply);
                                     }));
}

void WeeklyInviteWindowController::OnProposal(const std::string& reply) {
  const Json parsed = Json::TryParse(reply);
  const Json& pids = parsed.Path("response/data/pids");
  // The ids come as one text with commas, and only the first is used: "17,23" proposes 17. A reply
  // without "pids", or one that is not JSON, gives no ids, and the window closes.
  const std::vector<std::string> ids = pids.exists() ? Text::Split(pids.AsText(), ",") : std::vector<std::string>{};
  proposed = ids.empty() ? nullptr : FriendsManager::GetBySocialId(ids.front());
  // A friend whom the registry does not know cannot be shown or invited.
  if (!proposed) return Close(false);
  // Enabled only now that `proposed` is set, since the click handler sends the invitation to that
  // friend.
  inviteButton->SetIsEnabled(true);
  friendName->SetText(proposed->FullName());
  friendAvatar->url = proposed->AvatarUrl();
  friendAvatar->SetEnabled(true);
  friendAvatar->Load();
}

void WeeklyInviteWindowController::OnInviteButtonClick() {
  const ViralityPtr weekly = ViralityLibrary::instance->GetByType(ViralityLibrary::TYPE_DAILY_BONUS);
  // Without a friend or a template of this type nothing is sent, and the window stays open.
  if (!proposed || !weekly) return;
  PlatformCurrent::Invite(
      weekly->wallMessage(), {proposed->SocialId()}, Bind(this, [this](const SocialResponses& responses) {
        for (const SocialResponse& response : responses) {
          if (response.state != SocialResponseState::Success) {
            Alerts::ShowNoInternet();
            continue;
          }
          QVSAPI::RequestMarket::WeeklyBonus(Bind(this, [this](ResponseStatus status, const std::string& reply) {
            if (status == ResponseStatus::READY) OnBonus(reply);
          }));
        }
      }));
  // Logged when the invitation is handed over, without waiting for the responses; the bonus, in
  // contrast, is asked for only after a success.
  LogTable::AddTransactionVirality(weekly->id, true, proposed->SocialId(), UserData::instance().socialID, "send");
}

void WeeklyInviteWindowController::OnBonus(const std::string& reply) {
  const Json parsed = Json::TryParse(reply);
  // Only the first entry of "drops" is paid.
  const Json& first = parsed.Path("response/data/drops/0");
  // A refusal, or a reply without a drop, pays nothing and leads back to the map.
  if (parsed.Path("response/error").exists() || !first.IsObject()) {
    Close(false);
    return SceneManager::instance->ShowMap();
  }
  Drops drops;
  try {
    // The whole drop is read before any of it is applied, so a reply that cannot be read leaves
    // the player's data unchanged.
    drops = Drops(first);
  } catch (const std::exception& error) {
    Log::Warning("The weekly bonus cannot be read: {}", error.what());
    return Close(false);
  }
  UserData::instance().ApplyDrops(drops);
  // Each kind of boost gets its own log entry, and the coins get one under item 0. Two kinds of
  // boosts and 50 coins make three entries; without coins there are two.
  for (const BoostDropItem& boost : drops.GetBoostItems()) {
    LogTable::AddTransactionGifts(LogTable::TransactionType::ALCHEMY, boost.libItem, boost.count);
  }
  if (const int coins = drops.GetCurrency2Count(); coins > 0) {
    LogTable::AddTransactionGifts(LogTable::TransactionType::ALCHEMY, 0, coins);
  }
  Close(false);
  // The bonus is already credited at this point, so this window only shows it. The callback
  // captures nothing from the invite window, which has been told to close.
  WindowsManager::instance->ShowBonusReceived(drops, [] { SceneManager::instance->ShowMap(); });
}

// ---- Return friend

void ReturnFriendWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("closeBtn", closeBtn)("sendBtn", sendBtn);
}

void ReturnFriendWindowController::OnFirstFrame() {
  // The overlay goes up before the network check, so both ways out below have to take it down
  // again.
  WindowsManager::instance->ShowLoading();
  WindowController::OnFirstFrame();
  // onPress reports both the press and the release; without the test, the release would ask to
  // close as well.
  closeBtn->onPress.Add(this, [this](bool pressed) {
    if (pressed) Close(false);
  });
  // A request sent offline would never be answered, and the overlay would stay.
  if (!DeviceInfo::IsNetworkAvailable()) {
    WindowsManager::instance->HideLoading(true);
    return Close(false);
  }
  // There is nothing yet to send to a friend who comes back, so every answer ends the window.
  QVSAPI::RequestVirality::GetFilter(QVSAPI::FilterType::APP_FRIEND, 1,
                                     [self = Ref(this)](ResponseStatus, const std::string&) {
                                       WindowsManager::instance->HideLoading(true);
                                       if (self) self->Close(false);
                                     });
}

// ---- Invite prompt

void InviteWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("cancelButton", cancelButton)("inviteButton", inviteButton);
}

void InviteWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  cancelButton->onClick.Add(this, [this] {
    // The caller hears of the cancellation before the window starts to close.
    Call(cancelCallback);
    Close(false);
  });
  inviteButton->onClick.Add(this, [this] {
    WindowsManager::instance->ShowAlert(kInviteError, kInviteError);
    Close(false);
  });
}

// ---- Friend picker

void FriendsWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("itemPrefab", itemPrefab)("closeBtn", closeBtn)("infiniteList", infiniteList);
}

// Only keeps the callbacks: onCloseCallback runs from OnClosed, and the other is called by the
// rows when their button is clicked.
void FriendsWindowController::Load(Action onClose, ClickCallback onClick) {
  onCloseCallback = std::move(onClose);
  clickCallback = std::move(onClick);
}

void FriendsWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  closeBtn->onPress.Add(this, [this](bool pressed) {
    if (pressed) Close(false);
  });
  Open(true);
}

void FriendsWindowController::OnOpened() {
  WindowController::OnOpened();
  WindowsManager::instance->ShowLoading();
  // A copy, so that appending the second list does not change the one in FriendsManager. Friends
  // who have the game come first.
  FriendList everyone = FriendsManager::appFriendsList;
  everyone.insert(everyone.end(), FriendsManager::nonAppFriendsList.begin(), FriendsManager::nonAppFriendsList.end());
  for (const auto& person : everyone) {
    Node& row = Instantiate(*itemPrefab, infiniteList->content);
    row.SetActive(true);
    row.Get<FriendController>().Load(person);
  }
  infiniteList->content->Get<Grid>().Reposition();
  // The scroll position is reset after the cells are laid out, because the extent of the content
  // depends on their places.
  infiniteList->ResetPosition();
  WindowsManager::instance->HideLoading(true);
}

void FriendsWindowController::OnClosed() {
  // The base class finishes its own closing first, and only then is the caller told.
  WindowController::OnClosed();
  Call(onCloseCallback);
}

void FriendController::Fields(FieldList& fields) {
  fields("nameLabel", nameLabel)("avatarIcon", avatarIcon)("levelLabel", levelLabel)("starLabel", starLabel);
  fields("giftButton", giftButton)("onlineLabel", onlineLabel);
}

void FriendController::OnFirstFrame() { giftButton->onClick.Add(this, &FriendController::onButtonClick); }

void FriendController::Load(const std::shared_ptr<BaseFriendData>& data) {
  // The list holds base pointers, but a row shows progress. For null, or for a friend without
  // progress, the cast gives null; the row then stays unfilled and a click on it passes nothing
  // on.
  friendData = std::dynamic_pointer_cast<FriendData>(data);
  if (!friendData) return Log::Warning("A friend row needs a friend with their progress");
  // Only the first name counts here, so a friend without a last name keeps their own name, unlike
  // in FriendPanel.
  nameLabel->SetText(friendData->FirstName().empty() ? TextOf("label_your_friend") : friendData->FirstName());
  onlineLabel->SetText(TextOf(friendData->IsOnline() ? "is_online" : "is_offline"));
  onlineLabel->color = friendData->IsOnline() ? kOnline : kOffline;
  levelLabel->SetText(std::to_string(friendData->Level()));
  starLabel->SetText(std::to_string(friendData->SumStars()));
  // The picture's node is inactive while the address changes, so it comes back only with the
  // address of this friend.
  avatarIcon->node().SetActive(false);
  avatarIcon->url = friendData->AvatarUrl();
  avatarIcon->node().SetActive(true);
}

void FriendController::onButtonClick() {
  if (UserData::instance().sendRequestCount >= Controls::instance->sendRequestLimit) {
    Log::Info("YOU EXCEEDED REQUEST DAILY LIMIT");
    for (const Ref<FriendController>& row : Scene::FindAll<FriendController>()) row->giftButton->SetIsEnabled(false);
    Alerts::Show("daily-virality-limited-title", "daily-virality-limited-desc");
  }
  const auto window = Scene::Find<FriendsWindowController>();
  // The window is passed along with the id, so the callback can act on the picker itself. Without
  // a window, a loaded friend or a callback, nothing is called.
  if (window && friendData && window->onClickCallback()) window->onClickCallback()(friendData->SocialId(), &*window);
}
