/*
 * Shows the best results on a level as up to four places, each with a picture and a score. Load
 * puts the player's new score into the server's list, sorts it, fills the places and counts those
 * on show, and RepositionItems shifts the places by that count. A picture's url carries the
 * decision between the steps: an empty one means that its place stays hidden. After loading, the
 * frame check moves the places again whenever the screen turns.
 */
#include "levelscene/windows/TopPanelController.h"

#include <algorithm>

#include "app/downloads/DownloadTexture.h"
#include "app/settings/SettingsManager.h"
#include "base/Text.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"
#include "social/friends/FriendsManager.h"

REGISTER_COMPONENT(TopPanelController);

int TopPanelController::Points(const Json& entry) {
  // A missing or unreadable figure counts as 0, so the sort has a number for every entry.
  return Text::Parse<int>(entry.Path("point").TextOr("")).value_or(0);
}

void TopPanelController::Fields(FieldList& fields) {
  fields("picGold", picGold)("picSilver", picSilver)("picBronze", picBronze)("picBlue", picBlue)("toggle", toggle);
  fields("goldPosV", goldPosV)("silverPosV", silverPosV)("bronzePosV", bronzePosV)("bluePosV", bluePosV);
  fields("togglePosV", togglePosV)("goldPosH", goldPosH)("silverPosH", silverPosH)("bronzePosH", bronzePosH);
  fields("bluePosH", bluePosH)("togglePosH", togglePosH);
}

void TopPanelController::OnFirstFrame() {
  if (!SettingsManager::IsSynchronized()) node().SetActive(false);
}

void TopPanelController::OnFrame() {
  // RepositionItems stores the orientation it was given, so this runs once for each turn of the
  // screen and not on every frame.
  if (Screen::orientation() != currentOrientation) RepositionItems(Screen::orientation());
}

void TopPanelController::Load(Json& top, int score) {
  const UserData& user = UserData::instance();
  // The server's top may hold the player already: that entry takes the new score, and no second one is added.
  bool ownFound = false;
  for (Json& entry : top.items()) {
    if (entry.Path("pid").TextOr("") != user.socialID) continue;
    // This changes the caller's own Json, and the new score replaces the server's figure even if
    // that was higher.
    entry.Set("point", score);
    ownFound = true;
  }
  if (!ownFound) top.Push(Json::Object({{"pid", user.socialID}, {"point", score}}));
  // Most points first, and of equal points the later entry first: the player, added last, leads a tie, as the result
  // counts a tie as first place.
  std::vector<std::pair<int, std::size_t>> order;
  order.reserve(top.items().size());
  for (std::size_t at = 0; at < top.items().size(); ++at) order.emplace_back(Points(top.items()[at]), at);
  // With 500, 700 and the player's added 500, the order is 700, the player, then the other 500.
  // The index settles every tie, so the result does not depend on how the sort treats equal
  // elements.
  std::ranges::sort(
      order, [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second > b.second; });
  Json::Items ordered;
  for (const auto& [points, at] : order) ordered.push_back(top.items()[at]);

  const auto pictures = Pictures();
  for (int place = 0; place < kPlaces; ++place) {
    if (!pictures[place]) continue;
    pictures[place]->node().SetActive(false);
    // The node that is moved and hidden for a place sits two levels above its picture.
    placeTransforms[place] = pictures[place]->node().parent()->parent();
  }
  // The places are looked up before this return, so RepositionItems can still move them in the
  // hidden panel.
  if (!FriendsManager::IsHaveFriendsBySocial()) {
    node().SetActive(false);
    return RepositionItems(Screen::orientation());
  }

  bool playerAmongFirst = false;
  int place = 0;
  for (auto entry = ordered.begin(); entry != ordered.end() && place < kPlaces; ++entry, ++place) {
    const std::string pid = entry->Path("pid").TextOr("");
    const bool own = pid == user.socialID;
    const auto known = own ? nullptr : FriendsManager::GetBySocialId(pid);
    // The player keeps a place without a picture of their own, and shows the default one.
    const std::string ownPicture = user.avatar.empty() ? PictureDownload::kNoPicture : user.avatar;
    // An entry whose player is not found among the friends gets an empty url and is hidden below.
    // It still uses up its place: if the second entry is unknown, the third stays in third place.
    if (pictures[place]) pictures[place]->url = own ? ownPicture : known ? known->AvatarUrl() : "";
    if (placeTransforms[place]) {
      placeTransforms[place]->Child("Stars/Count").Get<Label>().SetText(std::to_string(Points(*entry)));
    }
    // Only the first three places count here; a player who comes fourth is handled with those
    // further down.
    if (own && place < kPlaces - 1) playerAmongFirst = true;
  }
  // Places beyond the end of a short list lose any url left from an earlier load.
  for (int at = place; at < kPlaces; ++at) {
    if (pictures[at]) pictures[at]->url.clear();
  }
  for (int at = 0; at < kPlaces; ++at) {
    if (!pictures[at] || !placeTransforms[at]) continue;
    const bool shown = !pictures[at]->url.empty();
    placeTransforms[at]->SetActive(shown);
    pictures[at]->node().SetActive(shown);
  }
  // The player who is not among the first three takes the fourth place.
  if (const Ref<Node>& fourth = placeTransforms[kPlaces - 1]; fourth && pictures[kPlaces - 1]) {
    if (playerAmongFirst) {
      // With the player in the first three, the fourth place is hidden even if a friend was just
      // put there.
      fourth->SetActive(false);
    } else {
      // This replaces whichever entry the loop had put in fourth place.
      pictures[kPlaces - 1]->url = user.avatar.empty() ? PictureDownload::kNoPicture : user.avatar;
      fourth->Child("Stars/Count").Get<Label>().SetText(std::to_string(score));
      fourth->SetActive(true);
      pictures[kPlaces - 1]->node().SetActive(true);
    }
  }
  // The count has to wait until the fourth place is settled, because the shift in RepositionItems
  // depends on it.
  activeBoardCount = static_cast<int>(
      std::ranges::count_if(placeTransforms, [](const Ref<Node>& at) { return at && at->IsActive(); }));
  if (toggle) {
    Toggle& share = *toggle->FindBelow<Toggle>(true);
    // With no place on show the share switch is turned off; for a player who has switched posts
    // off it is hidden as well.
    if (activeBoardCount == 0) share.SetValue(false);
    if (!user.postsNotification) {
      toggle->SetActive(false);
      share.SetValue(false);
    }
  }
  RepositionItems(Screen::orientation());
}

void TopPanelController::RepositionItems(ScreenOrientation orientation) {
  const bool portrait = orientation == ScreenOrientation::Portrait;
  // Portrait uses the positions ending in H, and landscape those ending in V.
  const std::array<Vec2, kPlaces> positions = portrait ? std::array{goldPosH, silverPosH, bronzePosH, bluePosH}
                                                       : std::array{goldPosV, silverPosV, bronzePosV, bluePosV};
  if (toggle) toggle->position = Vec3(portrait ? togglePosH : togglePosV, toggle->position.z);
  currentOrientation = orientation;
  // Before Load has found the places, only the toggle can be moved.
  if (!placeTransforms[0]) return;
  // Each hidden place adds one step: with two of four on show, the places move by 2 * kPlaceShift,
  // along x in portrait and down y in landscape. The shift starts from the fixed positions, so
  // repeated calls do not add up.
  const float shift = kPlaceShift * static_cast<float>(kPlaces - activeBoardCount);
  for (int at = 0; at < kPlaces; ++at) {
    if (!placeTransforms[at]) continue;
    Vec2 place = positions[at];
    if (portrait) {
      place.x += shift;
    } else {
      place.y -= shift;
    }
    placeTransforms[at]->position = Vec3(place, placeTransforms[at]->position.z);
  }
}
