/*
 * Builds the grid of friends in a tab and keeps each cell's check mark in step with the window's
 * selection. TabFriendContainer makes one cell for each friend, and FriendPanel fills it with the
 * picture, the names and, where the prefab has labels for them, the numbers. The selection is a
 * list of social ids that belongs to TabFriendsWindowController; the cells change it in place
 * through ShownSelection. A cell that finds no such window still shows its friend but selects
 * nothing.
 */
#include "app/downloads/DownloadTexture.h"
#include "app/texts/LocaleManager.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/FriendsScreen.h"

REGISTER_COMPONENT(TabFriendContainer);
REGISTER_COMPONENT(FriendPanel);

void TabFriendContainer::Fields(FieldList& fields) { fields("friendItemPrefab", friendItemPrefab)("grid", grid); }

void TabFriendContainer::Load(const FriendList& friends, bool portrait) {
  Grid& cells = grid->Get<Grid>();
  cells.axis = portrait ? Axis::Horizontal : Axis::Vertical;
  // A short last column starts at the top, level with the others; a short last row stays centred.
  cells.pivot = Pivot(portrait ? Side::Center : Side::Top);
  // With the pivot at the top, the grid is shifted by half the distance between the first and last
  // cell of a full column, which centres that column. Three cells of height 100 would give 100 * 2
  // / 2 = 100.
  grid->MoveTo(portrait ? Vec2(0) : Vec2(0, cells.cell.y * (TabFriendsWindowController::kPerLineLandscape - 1) / 2));
  for (const auto& person : friends) {
    Node& cell = Instantiate(*friendItemPrefab, grid);
    cell.SetActive(true);
    // Load compares the cell with the window's selection, so OnCreate must have found the window
    // by then; otherwise the check mark is left as it was.
    cell.Get<FriendPanel>().Load(person);
  }
  // Done once all the cells are in, since their places depend on how many there are.
  cells.Reposition();
}

void FriendPanel::Fields(FieldList& fields) {
  fields("avatar", avatar)("firstName", firstName)("lastName", lastName)("levels", levels)("stars", stars);
  fields("toggle", toggle);
}

void FriendPanel::OnCreate() {
  _tabFriendsWinController = Scene::Find<TabFriendsWindowController>();
  toggle->onClick.Add(this, &FriendPanel::OnCheckFieldClick);
}

void FriendPanel::Load(const std::shared_ptr<BaseFriendData>& friendData) {
  friendRecord = friendData;
  if (!friendRecord) {
    ReportLoadFailure("There is no friend to show");
    return SetToogleOnLoad();
  }
  // The picture is disabled while its address changes, so it is enabled again only with this
  // friend's address.
  avatar->SetEnabled(false);
  avatar->url = friendRecord->AvatarUrl();
  avatar->SetEnabled(true);
  // Half a name reads as none.
  const bool unnamed = friendRecord->FirstName().empty() || friendRecord->LastName().empty();
  firstName->SetText(unnamed ? LocaleManager::instance().GetItem("label_your_friend") : friendRecord->FirstName());
  lastName->SetText(unnamed ? "" : friendRecord->LastName());
  // The numbers are the registry's, which keeps them up to date.
  const auto known = FriendsManager::GetBySocialId(friendRecord->SocialId());
  // Both labels are optional. A prefab without them can show people whom the registry does not
  // know; with either one, `known` must not be null below.
  if ((levels || stars) && !known) {
    ReportLoadFailure(fmt::format("The friend {} is not in the friend list", friendRecord->SocialId()));
    return SetToogleOnLoad();
  }
  if (levels) levels->SetText(std::to_string(known->Level()));
  if (stars) stars->SetText(std::to_string(known->SumStars()));
  SetToogleOnLoad();
}

// What was filled so far stays; the log tells what the cell was given.
void FriendPanel::ReportLoadFailure(const std::string& message) const {
  Log::Error("{}", message);
  Log::Info("friend is null: {}", friendRecord ? "False" : "True");
  if (!friendRecord) return;
  for (const char* field : {"AvatarUrl", "FirstName", "LastName", "SocialId"}) {
    // These members are std::string and cannot be null, so the logged text is fixed.
    Log::Info("friend.{} is null: False", field);
  }
}

// The cell starts checked; it is cleared here for a friend who is not selected.
void FriendPanel::SetToogleOnLoad() {
  if (!_tabFriendsWinController || !friendRecord) return;
  if (!Contains(_tabFriendsWinController->ShownSelection(), friendRecord->SocialId())) toggle->SetValue(false);
}

void FriendPanel::OnCheckFieldClick() {
  if (!_tabFriendsWinController || !friendRecord) return;
  auto& selection = _tabFriendsWinController->ShownSelection();
  const int listed = Count(_tabFriendsWinController->ShownFriends());
  if (toggle->value()) {
    // An id must not be listed twice, because the number of ids is compared with the number of
    // friends.
    if (Contains(selection, friendRecord->SocialId())) return;
    selection.push_back(friendRecord->SocialId());
    TryChangeAllCheckState(Count(selection), listed, 0);
  } else {
    std::erase(selection, friendRecord->SocialId());
    TryChangeAllCheckState(Count(selection), listed, 1);
  }
}

// Acts when the shown list becomes fully checked or stops being so. With 5 friends, checking the
// last gives 5 ids and 5 - 0 == 5; clearing one of them leaves 4 and 5 - 1 == 4. Other clicks
// change nothing here.
void FriendPanel::TryChangeAllCheckState(int colIDs, int friendsCol, int universal) {
  if (friendsCol - universal == colIDs) _tabFriendsWinController->SetAllCheckStateSingle();
}

// Sets the mark from code and brings the selection into line. Repeating a call adds no second id,
// and unlike a click it does not itself look at the "all" mark.
void FriendPanel::SetCheckState(bool state) {
  toggle->SetValue(state);
  if (!_tabFriendsWinController || !friendRecord) return;
  auto& selection = _tabFriendsWinController->ShownSelection();
  if (state && !Contains(selection, friendRecord->SocialId())) selection.push_back(friendRecord->SocialId());
  if (!state) std::erase(selection, friendRecord->SocialId());
}
