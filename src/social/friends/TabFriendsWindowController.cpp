/*
 * Runs the friends screen: its frame, its two tabs, and the requests and invitations sent from
 * them. The window copies the registry's lists, selects everyone on the first load and builds rows
 * of cells for the shown tab. Ask and Invite send to part of the selection; the answers pass
 * through Request, and ClearResponse then reloads the lists, trims the selections and rebuilds the
 * tab. friendType says which tab's list and select-all state the methods work on, so it has to be
 * set before they run.
 */
#include <fmt/format.h>

#include "app/diagnostics/DebugLogger.h"
#include "app/native/DeviceInfo.h"
#include "app/native/NetworkChecker.h"
#include "app/scenes/SceneManager.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Screen.h"
#include "engine/input/Collider.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "player/UserData.h"
#include "player/server/Requests.h"
#include "social/ViralityLibrary.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/FriendsScreen.h"
#include "social/platforms/PlatformCurrent.h"
#include "ui/windows/Alerts.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(FriendsUI);
REGISTER_COMPONENT(TabFriendsWindowController);
REGISTER_COMPONENT(ListLoadDelegate);

namespace {

// Lines and views are sized from this cell. An upright line of 5 is 680 wide in a view of 690, and
// a landscape column of 3 is 420 tall in a view of 430, so a larger cell or more per line needs a
// larger view.
constexpr Vec2 kCell{136, 140};
// The list keeps off the sheet's wood, and upright leaves room at its foot for the select-all toggle.
constexpr Vec2 kLandscapeView{1140, 430}, kPortraitView{690, 740};

void Trace(const std::string& step) { DebugLogger::StepTracking(DebugLogger::FriendsZone, step); }

}  // namespace

// ---- The screen

void FriendsUI::Fields(FieldList& fields) {
  BaseUI::Fields(fields);
  fields("backBtn", backBtn)("back", back)("friendsGrid", friendsGrid);
}

void FriendsUI::OnCreate() {
  backBtn->onClick.Add(this, [] { SceneManager::instance->ShowMap(); });
}

void FriendsUI::OnFirstFrame() {
  BaseUI::OnFirstFrame();
  SceneManager::instance->HideSplash();
  WindowsManager::instance->SetDefaultInputLayers();
}

void FriendsUI::Resize() { FitBack(); }

void FriendsUI::FitBack() { CoverScreen(back.get()); }

void FriendsUI::ClearGrid() {
  if (friendsGrid) DestroyChildren(*friendsGrid);
}

// ---- The tabs

void ListLoadDelegate::Fields(FieldList& fields) {
  fields("tabFriendsWinController", tabFriendsWinController)("inApp", inApp);
}

void ListLoadDelegate::OnEnable() {
  if (tabFriendsWinController) {
    // Asks for a rebuild each time, so a tab that was hidden while the screen turned or the lists
    // changed comes back up to date.
    tabFriendsWinController->InitFriendsExternal(inApp ? FriendDataType::IN_APP : FriendDataType::ALL, true);
  }
}

// ---- The window

void TabFriendsWindowController::Fields(FieldList& fields) {
  fields("rowPrefab", rowPrefab)("_checkAllToggle", _checkAllToggle)("askBtn", askBtn)("inviteBtn", inviteBtn);
  fields("inAppTabBtn", inAppTabBtn)("outAppTabBtn", outAppTabBtn)("infiniteListInApp", infiniteListInApp);
  fields("infiniteListOutApp", infiniteListOutApp)("inAppTab", inAppTab)("outAppTab", outAppTab);
  fields("inAppNonFriends", inAppNonFriends)("outAppNonFriends", outAppNonFriends);
}

void TabFriendsWindowController::OnFirstFrame() {
  DebugLogger::StartTracking(DebugLogger::FriendsZone);
  // The starting point for OnFrame, which rebuilds the list only when the orientation differs from
  // this.
  orientationPortrait = Screen::IsPortrait();
  _checkAllToggle->onClick.Add(this, &TabFriendsWindowController::OnCheckAllClick);
  askBtn->onClick.Add(this, [this] { NetworkChecker::CheckConnection(Bind(this, [this] { Ask(); })); });
  inviteBtn->onClick.Add(this, [this] { NetworkChecker::CheckConnection(Bind(this, [this] { Invite(); })); });
  inAppTabBtn->onClick.Add(this, [this] { ShowTab(FriendDataType::IN_APP); });
  outAppTabBtn->onClick.Add(this, [this] { ShowTab(FriendDataType::ALL); });
  // Without a text in the library, requestText stays empty and the request goes out with no words.
  if (const ViralityPtr ask = ViralityLibrary::instance->GetByType(ViralityLibrary::TYPE_ASK_LIVES);
      ask && !ask->wallText.empty()) {
    requestText = TextOf(ask->wallText.front());
  }
  // If the registry already has friends, this runs through to the finished list before it returns.
  LoadItems(true);
}

void TabFriendsWindowController::OnFrame() {
  if (Screen::IsPortrait() == orientationPortrait) return;
  // Noted before the check below, so a turn during a scene switch is used up and not tried again
  // on each frame.
  orientationPortrait = Screen::IsPortrait();
  // A screen on its way out is not laid out again: after a sign-out the registry no longer knows its friends.
  if (SceneManager::instance && SceneManager::instance->IsSwitching()) return;
  InitFriendsExternal(friendType, true);
}

void TabFriendsWindowController::ShowTab(FriendDataType type) {
  // The hidden tab is switched off, so that select-all reaches the shown one's cells alone.
  const bool inApp = type == FriendDataType::IN_APP;
  // This method leaves friendType alone. It changes when the tab's ListLoadDelegate is enabled and
  // calls InitFriendsExternal.
  inAppTab->SetActive(inApp);
  outAppTab->SetActive(!inApp);
  // The shown tab's own button is disabled, which leaves only the way to the other tab.
  inAppTabBtn->SetIsEnabled(!inApp);
  outAppTabBtn->SetIsEnabled(inApp);
}

void TabFriendsWindowController::OnDestroy() { DebugLogger::FinishTracking(DebugLogger::FriendsZone); }

void TabFriendsWindowController::LoadItems(bool needAddCheck) {
  Trace(fmt::format("LoadItems {}", needAddCheck ? "True" : "False"));
  WindowsManager::instance->ShowLoading();
  // Passing the lists through UserData again drops the friends asked since the last load.
  UserData::instance().InitializeViralityFriends(FriendsManager::appFriendsList, FriendsManager::nonAppFriendsList);
  if (FriendsManager::FriendsExist()) return OnFriendsLoaded(needAddCheck);
  FriendsManager::Get(true, [self = Ref(this), needAddCheck] {
    // The window may be destroyed before the friends arrive. The overlay was raised outside it, so
    // it still has to come down.
    if (!self) return WindowsManager::instance->HideLoading(true);
    self->OnFriendsLoaded(needAddCheck);
  });
}

void TabFriendsWindowController::OnFriendsLoaded(bool needAddCheck) {
  // After a load, so that an empty registry tells whether there are friends at all.
  SetLabelNonFriends();
  // These are copies of the lists, so the window can clear its own without touching the registry.
  // The records themselves are shared.
  inAppFriendsData = FriendsManager::appFriendsList;
  nonAppFriendsData = FriendsManager::nonAppFriendsList;
  // Only the first load selects everyone. A reload after sending must keep the player's choice,
  // and it leaves the overlay for ClearResponse to take down.
  if (!needAddCheck) return;
  for (const auto& person : inAppFriendsData) onAskIDs.push_back(person->SocialId());
  for (const auto& person : nonAppFriendsData) onInviteIDs.push_back(person->SocialId());
  ShowTab(FriendDataType::ALL);
  InitFriendsExternal(FriendDataType::ALL, true);
  WindowsManager::instance->HideLoading(true);
}

void TabFriendsWindowController::SetLabelNonFriends() {
  // An empty list has two meanings. If the last load counted 8 friends and none is listed, all
  // were asked lately and the notice is request-time-life; if it counted 0, the tab's own text for
  // having no friends is used.
  const auto setNotice = [](Label& notice, bool listEmpty, bool noneAtAll, const char* noneKey) {
    notice.node().SetActive(listEmpty || noneAtAll);
    notice.SetText(TextOf(noneAtAll ? noneKey : "request-time-life"));
  };
  setNotice(*inAppNonFriends, FriendsManager::appFriendsList.empty(), FriendsManager::appFriends() == 0,
            "non-friends-in-app");
  setNotice(*outAppNonFriends, FriendsManager::nonAppFriendsList.empty(), FriendsManager::nonAppFriends() == 0,
            "non-friends-out-app");
}

void TabFriendsWindowController::InitFriendsExternal(FriendDataType friendDataType, bool updateFriend) {
  Trace(fmt::format("InitFriendsExternal type {} update {}", static_cast<int>(friendDataType),
                    updateFriend ? "True" : "False"));
  // Set first, because CheckAllToggle reads it to choose the tab's state. NULL_ only marks the
  // invite tab as shown and builds nothing.
  friendType = friendDataType;
  if (friendDataType == FriendDataType::ALL || friendDataType == FriendDataType::NULL_) isAllFriendTab = true;
  if (friendDataType == FriendDataType::ALL) {
    CheckAllToggle();
    if (!_allAppLoaded || updateFriend) InitFriends(nonAppFriendsData, *infiniteListOutApp);
    _allAppLoaded = true;
  } else if (friendDataType == FriendDataType::IN_APP) {
    isAllFriendTab = false;
    CheckAllToggle();
    if (!_isInAppLoaded || updateFriend) InitFriends(inAppFriendsData, *infiniteListInApp);
    _isInAppLoaded = true;
  }
}

void TabFriendsWindowController::InitFriends(const FriendList& friends, ScrollView& list) {
  const bool portrait = Screen::IsPortrait();
  DestroyChildren(*list.content);
  // Rows still among the children after the call above are switched off, so they do not show
  // beside the new ones.
  for (const Ref<Node>& old : list.content->children()) old->SetActive(false);
  list.axis = portrait ? Axis::Vertical : Axis::Horizontal;
  const Vec2 view = portrait ? kPortraitView : kLandscapeView;
  list.node().Get<Panel>().clip = view;
  list.node().Get<Collider>().size = view;
  // Puts the first line against the edge of the view. Upright, y is (740 - 140) / 2 = 300, and
  // half a cell more reaches the top edge at 370. In landscape, x is (136 - 1140) / 2 = -502, and
  // half a cell less reaches the left edge at -570.
  list.content->MoveTo(portrait ? Vec2(0, (view.y - kCell.y) / 2) : Vec2((kCell.x - view.x) / 2, 0));
  Grid& lines = list.content->Get<Grid>();
  lines.axis = list.axis;
  lines.pivot = Pivot(portrait ? Side::Top : Side::Left);
  lines.cell = portrait ? Vec2(kCell.x * kPerLinePortrait, kCell.y) : Vec2(kCell.x, kCell.y * kPerLineLandscape);
  const std::size_t perLine = portrait ? kPerLinePortrait : kPerLineLandscape;
  // Twelve friends make rows of 5, 5 and 2 upright, or four columns of 3 in landscape. The min
  // keeps the last group within the list.
  for (std::size_t first = 0; first < friends.size(); first += perLine) {
    const FriendList group(friends.begin() + static_cast<std::ptrdiff_t>(first),
                           friends.begin() + static_cast<std::ptrdiff_t>(std::min(first + perLine, friends.size())));
    Node& row = Instantiate(*rowPrefab, list.content);
    row.SetActive(true);
    row.Get<TabFriendContainer>().Load(group, portrait);
  }
  // Needs all the rows in place, so it comes after the loop.
  lines.Reposition();
  list.ResetPosition();
}

// The state holds what the next click will do, not what is selected now. It starts false with
// everyone selected and the toggle on; a click then passes false to the cells, turns the state
// true and shows the toggle off.
void TabFriendsWindowController::OnCheckAllClick() {
  // The toggle has flipped already; the tab's own state decides.
  bool& state = friendType == FriendDataType::IN_APP ? isAllCheckInApp : isAllCheckOutApp;
  const Ref<ScrollView> list = friendType == FriendDataType::IN_APP ? infiniteListInApp : infiniteListOutApp;
  for (const Ref<FriendPanel>& cell : list->node().FindAllBelow<FriendPanel>()) cell->SetCheckState(state);
  state = !state;
  CheckAllToggle();
}

void TabFriendsWindowController::SetAllCheckStateSingle() {
  bool& state = friendType == FriendDataType::IN_APP ? isAllCheckInApp : isAllCheckOutApp;
  // This only flips the state, so a cell must call it once for each change between complete and
  // incomplete; a second call would undo the first.
  state = !state;
  CheckAllToggle();
}

void TabFriendsWindowController::CheckAllToggle() {
  _checkAllToggle->SetValue(!(friendType == FriendDataType::IN_APP ? isAllCheckInApp : isAllCheckOutApp));
}

namespace {

std::vector<std::string> FirstRecipients(const std::vector<std::string>& selection) {
  // With 120 selected, the first 50 are sent to. The other 70 stay selected for the next press, as
  // far as they are still listed after the reload.
  return {selection.begin(),
          selection.begin() + std::min<std::ptrdiff_t>(TabFriendsWindowController::kMaxRecipients,
                                                       static_cast<std::ptrdiff_t>(selection.size()))};
}

// With the window gone, the friends who were asked are still remembered as asked, and the overlay comes down.
void KeepAnswersOfAClosedWindow(const SocialResponses& responses) {
  for (const SocialResponse& response : responses) {
    // A failed answer counts as asked, as it does in Request. A cancelled one does not, so that
    // friend can be asked again.
    if (response.state != SocialResponseState::Cancel && !response.friendId.empty()) {
      UserData::instance().AddFriendsRequestLife(response.friendId);
    }
  }
  WindowsManager::instance->HideLoading(true);
}

}  // namespace

void TabFriendsWindowController::Ask() {
  // Copied into the callbacks, so the notification goes to the friends the server was told of,
  // even if the selection changes meanwhile.
  const std::vector<std::string> ids = FirstRecipients(onAskIDs);
  if (ids.empty()) return;
  WindowsManager::instance->ShowLoading();
  // The words go with the request, also if the window is gone when the server answers.
  const auto onAnswer = [self = Ref(this), ids, text = requestText](QVSAPI::ResponseStatus status,
                                                                    const std::string& reply) {
    // A refusal is no more a request than a lost connection.
    if (status != QVSAPI::ResponseStatus::READY || !Json::TryParse(reply).Path("response").exists() ||
        Json::TryParse(reply).Path("response").Has("error")) {
      WindowsManager::instance->HideLoading(true);
      return Alerts::ShowNoInternet();
    }
    // The network is asked to notify the friends only after the game server has accepted the
    // request.
    PlatformCurrent::Notification(text, ids, [self](const SocialResponses& responses) {
      if (!self) return KeepAnswersOfAClosedWindow(responses);
      self->Request(responses, 0);
    });
  };
  // A request made offline gets no answer, so the callback is run here with an error; otherwise
  // the overlay would stay up.
  if (!DeviceInfo::IsNetworkAvailable()) return onAnswer(QVSAPI::ResponseStatus::ERROR, "The device is offline");
  QVSAPI::RequestVirality::AskLife(Text::Join(ids, ","), onAnswer);
}

void TabFriendsWindowController::Invite() {
  Trace("Invite");
  const ViralityPtr invitation = ViralityLibrary::instance->GetByType(ViralityLibrary::TYPE_INVITE);
  const std::vector<std::string> ids = FirstRecipients(onInviteIDs);
  // Leaves before the overlay is raised, as nothing would follow to take it down.
  if (ids.empty() || !invitation) return;
  WindowsManager::instance->ShowLoading();
  PlatformCurrent::Invite(invitation->wallMessage(), ids, [self = Ref(this)](const SocialResponses& responses) {
    if (!self) return KeepAnswersOfAClosedWindow(responses);
    self->Request(responses, 0);
  });
}

// Works through the answers one at a time; a failure waits for its alert to close.
void TabFriendsWindowController::Request(SocialResponses responses, std::size_t index) {
  // With no answers at all, the lists and the selection stay as they are.
  if (responses.empty()) return WindowsManager::instance->HideLoading(true);
  for (; index < responses.size(); ++index) {
    Trace(fmt::format("Request social {} id {}", responses.size(), index));
    const SocialResponse& response = responses[index];
    if (response.state == SocialResponseState::Cancel) continue;
    // Recorded before the state is looked at, so a friend whose request failed is also left out
    // for a while.
    if (!response.friendId.empty()) UserData::instance().AddFriendsRequestLife(response.friendId);
    if (response.state == SocialResponseState::Success) continue;
    Log::Warning("FAIL");
    const auto known = std::ranges::find(FriendsManager::friendsList, response.friendId, &BaseFriendData::SocialId);
    // Records without an id can be in the list, so an answer without one is not matched by name
    // and gets the general label.
    const std::string name = response.friendId.empty() || known == FriendsManager::friendsList.end()
                                 ? TextOf("label_your_friend")
                                 : (*known)->FullName();
    WindowsManager::instance->HideLoading(true);
    // The rest of the work waits in the alert's callback, which holds its own copy of the answers.
    // With success, failure, success, the loop stops at index 1, and closing the alert resumes at
    // index 2.
    WindowsManager::instance->ShowAlert(
        TextOf("invite-alert-title"),
        Text::Replace(TextOf("friend-disabled-notifications-description"), "{friend_name}", name), false,
        Bind(this, [this, responses, index] {
          WindowsManager::instance->ShowLoading();
          Request(responses, index + 1);
        }));
    return;
  }
  Trace(fmt::format("ClearResponse social {} id {}", responses.size(), index));
  ClearResponse();
}

void TabFriendsWindowController::ClearResponse() {
  // The lists and selections must be renewed before the rows are built from them.
  RemvoeFriendsAfterRequests();
  InitFriendsExternal(friendType, true);
  WindowsManager::instance->HideLoading(true);
}

void TabFriendsWindowController::RemvoeFriendsAfterRequests() {
  nonAppFriendsData.clear();
  inAppFriendsData.clear();
  // While the registry holds friends, this refills both lists before it returns, and the trimming
  // below relies on that.
  LoadItems(false);
  // Rebuilds a selection in the order of the list. With A, B and C selected and B, C and D listed,
  // B and C remain; D is not added.
  const auto keepListed = [](std::vector<std::string>& selection, const FriendList& listed) {
    const std::vector<std::string> old = std::exchange(selection, {});
    for (const auto& person : listed) {
      if (Contains(old, person->SocialId())) selection.push_back(person->SocialId());
    }
  };
  keepListed(onInviteIDs, nonAppFriendsData);
  keepListed(onAskIDs, inAppFriendsData);
}
