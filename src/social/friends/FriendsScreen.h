#pragma once

#include "engine/templates/Templates.h"
#include "social/friends/FriendData.h"
#include "social/platforms/IPlatform.h"
#include "ui/BaseUI.h"

class Button;
class DownloadTexture;
class Label;
class ScrollView;
class Sprite;
class Toggle;

// The friends screen's interface: the way back and the counters (the scene's TopBar), around the friends window.
class FriendsUI : public BaseUI {
public:
  void Fields(FieldList& fields) override;
  // Fits the background to the screen again.
  void Resize();
  // Empties the grid of friend cells.
  void ClearGrid();

protected:
  void OnCreate() override;
  void OnFirstFrame() override;

private:
  void FitBack();

  Ref<Button> backBtn;
  Ref<Sprite> back;
  Ref<Node> friendsGrid;
};

// The friends window of the friends screen. One tab lists the friends who play, to ask for lives; the other those
// who do not yet, to invite. Everyone starts selected; those asked lately are left out for a while.
class TabFriendsWindowController : public Component {
public:
  // Requests and invitations go out to at most this many friends at a time.
  static constexpr int kMaxRecipients = 50;
  // A line holds this many friends: a column in landscape, a row in portrait.
  static constexpr int kPerLineLandscape = 3, kPerLinePortrait = 5;

  void Fields(FieldList& fields) override;

  // Shows a tab's list, building it if it never was or if `updateFriend` is set.
  void InitFriendsExternal(FriendDataType friendDataType, bool updateFriend);
  // A cell completed the selection of its tab, or broke a complete one.
  void SetAllCheckStateSingle();

  const FriendList& GetInAppFriendsData() const { return inAppFriendsData; }
  const FriendList& GetNonAppFriendsData() const { return nonAppFriendsData; }
  // The selection of the tab that is shown.
  std::vector<std::string>& ShownSelection() { return isAllFriendTab ? onInviteIDs : onAskIDs; }
  const FriendList& ShownFriends() const { return isAllFriendTab ? nonAppFriendsData : inAppFriendsData; }

  std::vector<std::string> onAskIDs, onInviteIDs;
  bool isAllFriendTab = true;

protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

private:
  void LoadItems(bool needAddCheck);
  void OnFriendsLoaded(bool needAddCheck);
  void SetLabelNonFriends();
  void InitFriends(const FriendList& friends, ScrollView& list);
  void OnCheckAllClick();
  void CheckAllToggle();
  void ShowTab(FriendDataType type);
  void Ask();
  void Invite();
  void Request(SocialResponses responses, std::size_t index);
  void ClearResponse();
  void RemvoeFriendsAfterRequests();

  Prefab rowPrefab{"Social/FriendsRow"};
  Ref<Toggle> _checkAllToggle;
  Ref<Button> askBtn, inviteBtn, inAppTabBtn, outAppTabBtn;
  Ref<ScrollView> infiniteListInApp, infiniteListOutApp;
  Ref<Node> inAppTab, outAppTab;
  Ref<Label> inAppNonFriends, outAppNonFriends;
  FriendDataType friendType = FriendDataType::NULL_;
  std::string requestText;
  bool _isInAppLoaded = false, _allAppLoaded = false;
  bool orientationPortrait = false;
  FriendList nonAppFriendsData, inAppFriendsData;
  bool isAllCheckInApp = false, isAllCheckOutApp = false;
};

// Shows its tab's list whenever the tab's node is switched on.
class ListLoadDelegate : public Component {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnEnable() override;

private:
  Ref<TabFriendsWindowController> tabFriendsWinController;
  bool inApp = false;
};

// One line of a friends list: a few friend cells side by side. The template is Social/FriendsRow.
class TabFriendContainer : public Component {
public:
  void Fields(FieldList& fields) override;
  void Load(const FriendList& friends, bool portrait);

private:
  Prefab friendItemPrefab{"Social/FriendCell"};
  Ref<Node> grid;
};

// A friend in a list, with a box that says whether they are selected. The template is Social/FriendCell.
class FriendPanel : public Component {
public:
  void Fields(FieldList& fields) override;
  void Load(const std::shared_ptr<BaseFriendData>& friendData);
  // For select-all.
  void SetCheckState(bool state);
  const std::shared_ptr<BaseFriendData>& data() const { return friendRecord; }

protected:
  void OnCreate() override;

private:
  void SetToogleOnLoad();
  void ReportLoadFailure(const std::string& message) const;
  void OnCheckFieldClick();
  void TryChangeAllCheckState(int colIDs, int friendsCol, int universal);

  Ref<DownloadTexture> avatar;
  Ref<Label> firstName, lastName, levels, stars;  // A cell may go without the level or the stars.
  Ref<Toggle> toggle;
  std::shared_ptr<BaseFriendData> friendRecord;
  Ref<TabFriendsWindowController> _tabFriendsWinController;
};
