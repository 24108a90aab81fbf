/*
 * Fills a zone's map with what depends on the player: level buttons, the label at the current
 * level, friends' avatars and chests, and then answers presses and clicks on them. InitPillow
 * walks the markers of the map's clip and sorts them by name prefix; the buttons it gathers in
 * pillowsList later serve the lookups that aim the camera. A press animates the button under the
 * pointer, and a click goes on to that button or chest. The player's list of opened chests is read
 * when a chest is placed and when it is clicked, and grows when one is opened.
 */
#include "app/catalogs/Controls.h"
#include "app/clips/MovieClipController.h"
#include "app/downloads/DLCManager.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "app/texts/LocaleManager.h"
#include "base/Lists.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/catalogs/UnderConstruction.h"
#include "level/catalogs/ZoneLibrary.h"
#include "map/camera/TouchMove.h"
#include "map/chests/Chest.h"
#include "map/chests/ChestLibrary.h"
#include "map/scene/MapScene.h"
#include "map/scene/Pillow.h"
#include "mechanics/tutorial/TutorialWuiHider.h"
#include "player/UserData.h"
#include "social/friends/FriendData.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/MapFriend.h"
#include "ui/windows/WindowsManager.h"

namespace {

constexpr std::string_view levelPrefix = "lvl_", chestPrefix = "chest_", charsPrefix = "char_";

int LastPlayableDot() { return Controls::instance->underConstructionTriggerLevel - 1; }

// Moves the star and the count left by half their joint width: with a star 30 wide and a count 50
// wide, both shift by 40. The shift is relative, so it must run once, after the count has its
// text.
void CenterStarCount(const Node& visual) {
  Node &star = visual.Child("StarCount/Stars"), &count = visual.Child("StarCount/Count");
  const float width = star.Get<Widget>().width() + count.Get<Widget>().width();
  for (Node* part : {&star, &count}) part->position = {part->position.x - width / 2, part->position.y, 0};
}

}  // namespace

Task MapScene::InitPillow(Ref<Movie> mc) {
  co_await EndOfFrame();
  for (const Ref<Node>& marker : mc->children()) {
    if (marker->name.starts_with(levelPrefix) && !Text::Contains(marker->name, "bonus")) {
      // A level without a record stops the whole walk, so chest and character markers that come
      // after it in the clip are not placed either.
      if (!PlaceLevel(*marker)) break;
    } else if (marker->name.starts_with(chestPrefix)) {
      Guarded([&] { PlaceChest(*marker); });
    } else if (marker->name.starts_with(charsPrefix)) {
      Guarded([&] { InitCharacter(*marker); });
    }
  }
  // Activated only now that each button has had its Load: Pillow::OnCreate draws the number from
  // the level's record.
  for (const Ref<Pillow>& pillow : pillowsList) pillow->node().SetActive(true);
  GenerateFogOfWar();
  // Must follow the placing of the buttons, because GetLevelPos answers (0, 0) while pillowsList
  // is empty.
  TouchMove::FocusOn(GetCurrentLevelPos());
  DLCManager::hasErrorDownloadBundle = false;
  SceneManager::instance->HideSplash();
}

bool MapScene::PlaceLevel(const Node& marker) {
  const auto dot = Text::Parse<int>(marker.name.substr(levelPrefix.size()));
  // A marker such as "lvl_12" gives dot 12. One whose ending is no number is passed over without
  // ending the scan.
  if (!dot) return true;
  const LevelPtr level = LevelLibrary::instance->FindLevel(LevelLibItem::TYPE_USUAL, *dot);
  if (!level) return false;

  Node& button = Instantiate(*pillowPrefab, pillowsTransform);
  button.position = {Vec2(marker.position), -2};
  pillowsList.emplace_back(button.Get<Pillow>())->Load(level);

  const LevelPtr current = UserData::instance().CurrentUnlockedLevel();
  // The label stops at the last playable dot: if construction starts at dot 101, a player whose
  // current level is at dot 103 finds the label on dot 100.
  if (current && *dot == std::min(current->dotID, LastPlayableDot())) currentLevelLabel->position = button.position;

  if (const auto friends = FriendsManager::GetByLevel(*dot); !friends.empty()) {
    Node& avatar = Instantiate(*friendPrefab, friendsTransform);
    // Only the first friend in the list is shown, however many stand on this level.
    avatar.Get<MapFriend>().Load(*friends.front());
    avatar.position = button.position;
  }
  return true;
}

void MapScene::PlaceChest(const Node& marker) {
  constexpr float kLift = 25;
  const ZonePtr zone = ZoneLibrary::instance->GetItem(zoneID);
  const Ref<Node> holder = zone ? Chest::GetPrefab(zone->chest_type) : nullptr;
  if (!holder) return;
  holder->SetParent(pillowsTransform);
  holder->position = {marker.position.x, marker.position.y + kLift, -1};
  holder->scale = {100, 100, 1};
  // FillChest compares this name with each record's pointId, so it has to be set before that call.
  holder->name = marker.name;

  Node& visual = Instantiate("Maps/Chest", holder);
  visual.name = "Chest";
  visual.position = {0, 0, -5};
  // Under the holder's scale of 100 this comes to 0.3 in x and y.
  visual.scale = {0.003f, 0.003f, 1};
  FillChest(holder->Get<Chest>(), visual, *zone);
  CenterStarCount(visual);
}

// Takes the first of the zone's chests whose pointId is the marker's name. Without a match the
// chest gets no id, price or reward here.
void MapScene::FillChest(Chest& chest, Node& visual, const ZoneLibItem& zone) {
  const UserData& user = UserData::instance();
  for (const int id : zone.chests) {
    const auto record = ChestLibrary::instance->GetItem(id);
    if (!record || record->pointId != chest.node().name) continue;
    if (user.viewChest == id)
      chestPos = Vec3(chest.node().position.x, mainCamera->node().position.y, mainCamera->node().position.z);
    chest.Init(visual);
    chest.id = id;
    chest.countStar = record->starsNeeded();
    chest.addMoney = record->drops.GetCurrency2Count();
    chest.fortuneTurn = record->drops.GetFortuneTune();

    const int stars = user.levelStatistics.GetZoneStarCount(zone);
    visual.Child("StarCount/Count")
        .Get<Label>()
        .SetText(stars < chest.countStar ? fmt::format("{}/{}", stars, chest.countStar)
                                         : std::to_string(chest.countStar));
    if (Contains(user.chests, id)) chest.ShowOpened();
    return;
  }
}

Ref<Pillow> MapScene::FindPillow(int id) const {
  const auto pillow = std::ranges::find(pillowsList, id, [](const Ref<Pillow>& each) { return each->level->dotID; });
  return pillow == pillowsList.end() ? nullptr : *pillow;
}

// Searches by the level's id, whereas FindPillow searches by dot. The sort reorders pillowsList
// itself, so that back() is the button with the highest dot, which stands in for a level not found
// here.
Vec2 MapScene::GetLevelPos(int levelId) {
  if (!mapsOrder.contains(currentZoneID)) throw Error("Can't get map order value");
  if (pillowsList.empty()) return Vec2(0);
  std::ranges::sort(pillowsList, {}, [](const Ref<Pillow>& each) { return each->level->dotID; });
  const auto pillow = std::ranges::find(pillowsList, levelId, [](const Ref<Pillow>& each) { return each->level->id; });
  return (pillow == pillowsList.end() ? pillowsList.back() : *pillow)->node().position;
}

Vec2 MapScene::GetCurrentLevelPos() {
  const LevelPtr last = UnderConstruction::LastPlayableLevel();
  const int current = UserData::instance().levelStatistics.currentLevel;
  // Keeps the player's level from running past the last playable one: with ids 100 and 103 the
  // result is the place of 100.
  return GetLevelPos(last ? std::min(last->id, current) : current);
}

Ref<Node> MapScene::NodeUnderPointer() const {
  const auto hits = mainCamera->RayCast(Input::pointerPosition());
  return hits.empty() ? nullptr : &hits.front()->node();
}

void MapScene::OnPointerPress(bool isPressed) {
  if (TutorialWuiHider::IsActive()) return;
  // The former button is stopped on a release and also on a new press, so no more than one button
  // stays in its pressed state.
  if (lastOverPillow) lastOverPillow->StopAnim();
  const Ref<Node> hit = isPressed ? NodeUnderPointer() : nullptr;
  lastOverPillow = hit ? hit->Find<Pillow>() : nullptr;
  if (lastOverPillow) lastOverPillow->StartAnim();
}

void MapScene::OnPointerClick() {
  // A click that closes the hint is used up by it and does not reach the button or chest beneath.
  if (TryHideMapTutorial()) return;
  const Ref<Node> hit = NodeUnderPointer();
  if (!hit) return;
  if (const Ref<Pillow> pillow = hit->Find<Pillow>()) pillow->OnClick();
  if (const Ref<Chest> chest = hit->Find<Chest>()) OnChestClick(*chest);
}

// The checks run in order: a chest without an id or already opened is ignored, then missing stars
// are reported, then sign-in is asked for, and only then does the chest open. With 7 stars of 10
// the alert names 3.
void MapScene::OnChestClick(Chest& chest) const {
  const UserData& user = UserData::instance();
  const ZonePtr zone = ZoneLibrary::instance->GetItem(zoneID);
  if (chest.id == 0 || Contains(user.chests, chest.id) || !zone) return;
  if (const int missing = chest.countStar - user.levelStatistics.GetZoneStarCount(*zone); missing > 0) {
    const LocaleManager& texts = LocaleManager::instance();
    WindowsManager::instance->ShowAlert(
        texts.GetItem("need-stars-title"),
        Text::Replace(texts.GetItem("need-stars-desc"), "{count}", std::to_string(missing)));
  } else if (SettingsManager::GetSettingValue(SettingsManager::SETTINGS::isSynchronized) != "true") {
    WindowsManager::instance->ShowAuth(nullptr);
  } else {
    OpenChest(chest);
  }
}

void MapScene::OpenChest(Chest& chest) {
  UserData& user = UserData::instance();
  chest.ShowOpened();
  // This entry makes OnChestClick ignore later clicks and FillChest show the chest opened when the
  // map is built again.
  user.chests.push_back(chest.id);
  // The mailbox counts the chests that can be opened.
  user.SetViralityCount(std::max(user.ViralityCount() - 1, 0));
  // Paid and saved with the record of the opening: the coins' flight only shows them.
  chest.Pay();
  user.NoteGrant();
  user.Save(true);
  chest.StartFlight();
}
