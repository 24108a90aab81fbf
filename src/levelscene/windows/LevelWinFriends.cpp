// The win window's comparison with friends: their top on the level, and the panel of first place, of a score just
// beaten or of a level just passed. A player who is not signed in is offered to sign in instead.

#include "app/native/DeviceInfo.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "app/view/ViewHelpers.h"
#include "base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "level/LevelData.h"
#include "levelscene/windows/LevelWinWindowController.h"
#include "levelscene/windows/TopPanelController.h"
#include "player/UserData.h"
#include "player/server/Requests.h"
#include "social/friends/FriendsManager.h"
#include "social/panels/ChampionsPanelController.h"
#include "social/panels/FriendPlates.h"
#include "social/signin/AuthPanel.h"
#include "ui/windows/Alerts.h"

namespace {

constexpr float kChampionsMargin = 50;

template <class Plate>
Plate& PlateOf(Node& panel, const char* place) {
  return *panel.Child(place).FindBelow<Plate>(true);
}

// A friend of the top on a place of a comparison panel, or the place hidden when nobody fills it. A friend whom the
// registry does not know comes without name and picture, and the plate then hides itself.
void ShowFriend(Node& panel, const char* place, const Json* entry) {
  Node& plate = panel.Child(place);
  plate.SetActive(entry != nullptr);
  if (!entry) return;
  const std::string pid = entry->Path("pid").TextOr("");
  const auto known = FriendsManager::GetBySocialId(pid);
  if (!known) Log::Info("Friend {} not found!", pid);
  PlateOf<FriendScorePanel>(panel, place)
      .initialize(known ? known->FirstName() : "", known ? known->AvatarUrl() : "", TopPanelController::Points(*entry));
}

// The reply's "response", or absent when the reply cannot be read or holds an error.
Json ResponseOf(QVSAPI::ResponseStatus status, const std::string& reply) {
  if (status == QVSAPI::ResponseStatus::ERROR) return {};
  Json response = Json::TryParse(reply).Path("response");
  if (!response.IsObject() || response.Has("error")) return {};
  return response;
}

}  // namespace

void LevelWinWindowController::LoadTopPlayers() {
  auto askTop = Bind(this, [this] {
    QVSAPI::RequestFriends::GetTop(std::to_string(record->id), Bind(this, &LevelWinWindowController::OnTopGet));
  });
  if (FriendsManager::FriendsExist()) return askTop();
  FriendsManager::Get(true, askTop);
}

void LevelWinWindowController::ShowAuthPanel() {
  if (topPanel) topPanel->node().SetActive(false);
  if (!authPanel) return;
  // Only an offline player who is signed in gets here: there is nobody to compare with.
  if (SettingsManager::IsSynchronized()) return authPanel->node().SetActive(false);
  authPanel->Load(Bind(this, &LevelWinWindowController::OnAuthComplete));
  authPanel->node().SetActive(true);
}

void LevelWinWindowController::OnAuthComplete(bool profileChange) {
  if (authPanel) authPanel->node().SetActive(false);
  if (profileChange) {
    leftForMap = true;
    Close(false);
    SceneManager::instance->ShowMap();
  } else if (SettingsManager::IsSynchronized() && DeviceInfo::IsNetworkAvailable()) {
    LoadTopPlayers();
  }
}

void LevelWinWindowController::OnTopGet(QVSAPI::ResponseStatus status, const std::string& reply) {
  if (topPanel) topPanel->node().SetActive(false);
  const Json response = ResponseOf(status, reply);
  const Json& data = response.Path("data");
  // A top that cannot be read, or is not a list, is no top: nothing to show, and nothing to tell.
  if (!data.IsArray()) return SetShare(false);
  friendsTopArray = data;
  if (topPanel) topPanel->node().SetActive(true);
  if (isVisible) ShowResult();
  if (topPanel) topPanel->Load(*friendsTopArray, score);
}

void LevelWinWindowController::ShowResult() {
  isVisible = true;
  if (!friendsTopArray || record->isAdvType()) return;
  if (winPanel) winPanel->SetActive(false);
  firstPlace = FriendsManager::CheckIfBestOnLevel(score, *friendsTopArray).exists();
  if (!firstPlace) {
    return QVSAPI::RequestFriends::GetOutrun(record->id, score, Bind(this, &LevelWinWindowController::OnOutrunGet));
  }
  if (!bestPanel) return;
  SetShare(true);
  PlateOf<FriendScorePanel>(*bestPanel, "Gold").initializeMe(score);
  const Json::Items& top = friendsTopArray->items();
  const std::string& self = UserData::instance().socialID;
  const auto friendAt = [&](std::size_t index) {
    return index < top.size() && top[index].Path("pid").TextOr("") != self ? &top[index] : nullptr;
  };
  ShowFriend(*bestPanel, "Silver", friendAt(0));
  ShowFriend(*bestPanel, "Bronze", friendAt(1));
  description->SetText(TextOf("window-level-win-desc-best"));
  ShowOnly(bestPanel);
}

void LevelWinWindowController::OnOutrunGet(QVSAPI::ResponseStatus status, const std::string& reply) {
  outranFriend = false;
  const Json response = ResponseOf(status, reply);
  const Json& data = response.Path("data");
  if (response.exists() && data.IsArray() && data.size() == 0) return checkOutranByLevel();
  // Whatever went wrong, the plain result comes back.
  if (!data.IsObject() || !outrunPanel) return ShowOnly(winPanel);
  outranFriend = true;
  SetShare(true);
  PlateOf<FriendScorePanel>(*outrunPanel, "Gold").initializeMe(score);
  outrunFriendId = data.Path("pid").TextOr("");
  ShowFriend(*outrunPanel, "Silver", &data);
  description->SetText(TextOf("window-level-win-desc-points"));
  ShowOnly(outrunPanel);
}

void LevelWinWindowController::checkOutranByLevel() {
  const auto rival = firstWin ? FriendsManager::GetOutrunnedByLevelFriend() : nullptr;
  const LevelPtr reached = UserData::instance().CurrentUnlockedLevel();
  if (!rival || !levelOutrunPanel) return ShowOnly(winPanel);
  SetShare(true);
  outrunFriendId = rival->SocialId();
  PlateOf<FriendLevelPanel>(*levelOutrunPanel, "Gold").initializeMe(reached ? reached->dotID : 0);
  PlateOf<FriendLevelPanel>(*levelOutrunPanel, "Silver")
      .initialize(rival->FirstName(), rival->AvatarUrl(), rival->Level());
  description->SetText(TextOf("window-level-win-desc-level"));
  ShowOnly(levelOutrunPanel);
}

void LevelWinWindowController::ShowOnly(const Ref<Node>& panel) {
  for (const Ref<Node>& each : {winPanel, bestPanel, outrunPanel, levelOutrunPanel}) {
    if (each) each->SetActive(each == panel);
  }
}

void LevelWinWindowController::SetShare(bool on) {
  if (shareToggle) shareToggle->SetValue(on && UserData::instance().postsNotification);
}

bool LevelWinWindowController::ShareChosen() const {
  return shareToggle && shareToggle->value() && UserData::instance().postsNotification;
}

void LevelWinWindowController::ShowTopPanel() {
  if (!friendsTopArray || friendsTopArray->size() == 0 || !topPanelTemplate) return;
  Node& made = TemplateHelper::InstantiatePrefab(*topPanelTemplate, &node(), true);
  champPanel = made.Find<ChampionsPanelController>();
  if (!champPanel) return;
  const UserData& user = UserData::instance();
  const auto best = user.levelStatistics.GetStatistics(record->id);
  const int own = best ? best->bestScore : 0;
  int place = 0;
  bool inserted = false;
  const auto loadPlayer = [&] {
    champPanel->Load(place++, ChampionPanelItemController::kSelf, true, user.firstName, user.avatar, own);
    inserted = true;
  };
  for (const Json& entry : friendsTopArray->items()) {
    const int points = TopPanelController::Points(entry);
    if (!inserted && own >= points) loadPlayer();
    const std::string id = entry.Path("pid").TextOr("");
    if (const auto known = FriendsManager::GetBySocialId(id); place <= 2 && known) {
      champPanel->Load(place++, id, known->HasMobile(), known->FirstName(), known->AvatarUrl(), points);
    }
  }
  if (friendsTopArray->size() < 3 && !inserted) loadPlayer();
  // The window makes room on its left for the champions beside it.
  node().position.x -= (WidgetBounds(made).width() - kChampionsMargin) / 2;
}
