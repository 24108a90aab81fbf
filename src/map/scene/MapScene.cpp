/*
 * Builds the map of one zone and keeps active only the pillows and characters near the camera's
 * view. Load finds the parent nodes and settles the zone; LoadMap applies the zone's triggers and
 * takes the map from the built-in templates or else from a downloaded bundle. Both ways end in
 * InitMap, which places the map, its ground and its effects, and starts the pillows. Where no map
 * can be had, GiveUp leaves for the book of tales. The triggers run before the map is built,
 * because the tags they set decide which characters may appear.
 */
#include "map/scene/MapScene.h"

#include "app/catalogs/Controls.h"
#include "app/clips/MovieClipController.h"
#include "app/downloads/BundleLibrary.h"
#include "app/downloads/DLCManager.h"
#include "app/scenes/SceneManager.h"
#include "app/view/ViewHelpers.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Widget.h"
#include "level/catalogs/ZoneLibrary.h"
#include "level/records/LevelLibItem.h"
#include "map/camera/TouchMove.h"
#include "map/camera/TouchZoom.h"
#include "map/daily/DailyBonus.h"
#include "map/scene/FogOfWar.h"
#include "map/scene/Pillow.h"
#include "player/UserData.h"
#include "social/friends/FriendsManager.h"
#include "ui/windows/MapGestures.h"

REGISTER_COMPONENT(MapScene);

namespace {

// The sorting orders of the map, back to front. The scenery is 0; the templates put chests at 25, level buttons at 30
// and the fog from 50 on.
constexpr int kBackEffects = 10, kCharacters = 20, kTopEffects = 45;
constexpr int kCharacterStepsPerFrame = 3;  // Twenty frames a second.

Ref<Node> InstantiateIfThere(const std::string& path) {
  // Null is an ordinary answer here: callers take it as a sign to try the bundle instead. The path
  // is partly made of names from the map's data, so one that climbs out with ".." is refused.
  return !Text::Contains(path, "..") && Templates::Exists(path) ? &Instantiate(path) : nullptr;
}

// Widgets and movie clips keep their order in different fields, so both kinds have to be set.
void SetSortingLayer(const Node& object, int sortingOrder) {
  for (const Ref<Widget>& widget : object.FindAllBelow<Widget>(true)) widget->depth = sortingOrder;
  for (const Ref<MovieClip>& clip : object.FindAllBelow<MovieClip>(true)) clip->sortingOrder = sortingOrder;
}

}  // namespace

Ref<Node> Character::GetPrefab(int mapOrder, const std::string& characterTag) {
  return InstantiateIfThere(fmt::format("Maps/map_{}/characters/{}", mapOrder, characterTag));
}

void MapScene::Fields(FieldList& fields) {
  fields("pillowPrefab", pillowPrefab)("friendPrefab", friendPrefab)("currentLevelLabel", currentLevelLabel);
}

void MapScene::OnCreate() {
  SceneManager::instance->OnSplashRemoved.Add(this, &MapScene::TryShowMapTutorial);
  SpriteLibrary::ClearAll();
  mainCamera = SceneManager::instance->mainCamera;
  Pointer::fallThrough = node();
  if (!FriendsManager::FriendsExist()) FriendsManager::Get(true, nullptr);
}

void MapScene::OnFirstFrame() {
  BaseScene::OnFirstFrame();
  Load();
  SceneManager::instance->TouchControlsSetActive(true);
  MapGestures::Resume();
  DailyBonus::Instance().ResetCurrentTaskNumber();
  TryShowTalesBookTutorial();
}

void MapScene::OnFrame() {
  // A reference, so that the zero written below clears the request in the player's data itself.
  int& viewChest = UserData::instance().viewChest;
  // Not before the map is built, when it is known where the chest stands.
  if (viewChest != 0 && !DLCManager::hasErrorDownloadBundle && !SceneManager::instance->SplashVisible()) {
    // Without a known place for the chest the camera stays put, but the request is still used up.
    if (chestPos) mainCamera->node().position = *chestPos;
    viewChest = 0;
  }
  CheckVisible();
}

void MapScene::OnDestroy() {
  BaseScene::OnDestroy();
  // The scene manager may be gone before the map, hence the check.
  if (SceneManager::instance) SceneManager::instance->TouchControlsSetActive(false);
  for (const std::string& url : bundleURLs) DLCManager::UnloadAssetBundle(url, 0, true);
}

void MapScene::UpdateOrientation(ScreenOrientation /*orientation*/) {
  // The camera's present zoom becomes the default size, the lower limit and the current factor
  // together, so none of them keeps a value from the previous orientation.
  TouchMove::defaultCamSize = TouchZoom::minScale = TouchZoom::tempZoomFactor = mainCamera->zoom;
}

void MapScene::Load() {
  mapContent = node().Child("MapContent");
  pillowsTransform = node().Child("PillowsAndDots/Pillows");
  friendsTransform = node().Child("Friends");
  charactersTransform = node().Child("Characters");
  // Settled before LoadMap, because the names of effects and characters are built from
  // currentZoneID. The parent nodes above are needed first too: a built-in map is put in place
  // within the LoadMap call.
  currentZoneID = KnownZone(currentZoneID);
  LoadMap(currentZoneID);
}

// Zone 0, and a zone that the catalog does not know, stand for the first tale: the map of another would never come.
int MapScene::KnownZone(int zoneId) {
  const ZoneLibrary& zones = *ZoneLibrary::instance;
  if (zoneId != 0 && zones.GetItem(zoneId)) return zoneId;
  for (const ZonePtr& zone : zones.items)
    if (zone->type == "common") return zone->id;
  return kFallbackZone;
}

void MapScene::LoadMap(int zoneId) {
  Log::Info("Zone id = {}", zoneId);
  ApplyTriggers(zoneId);
  // Looked up even when a built-in map exists, since CreateFX may still take the effects from the
  // bundle.
  bundle = BundleLibrary::instance->GetItemByZone(zoneId);
  zoneID = zoneId;
  if (const Ref<Node> builtIn = InstantiateIfThere(fmt::format("Maps/map_{}/map", zoneId))) {
    Log::Info("Start init map");
    InitMap(builtIn);
  } else if (bundle) {
    // Noted before the download starts, so that OnDestroy releases the bundle even if the scene is
    // left in the meantime.
    bundleURLs.push_back(bundle->url);
    const std::string movie = fmt::format("map_{}.swf", zoneId);
    // A download that fails has left for the book of tales already.
    Run(DLCManager::DownloadAssetBundle(bundle->url, 0, movie, [this, movie](const DLCManager::Asset& asset) {
      // A bundle without the movie makes the object null, and InitMap answers that with GiveUp.
      if (asset) InitMap(InstantiateMovieObject(movie, "bg", "map"));
    }));
  } else {
    GiveUp();
  }
}

// The book of tales lifts the veil, and tells the player.
void MapScene::GiveUp() {
  Log::Info("Can't load map");
  // This flag also stops OnFrame from using up a request to show a chest on a map that never came.
  DLCManager::hasErrorDownloadBundle = true;
  SceneManager::instance->ShowTales();
}

void MapScene::ApplyTriggers(int zoneId) {
  const ZonePtr zone = ZoneLibrary::instance->GetItem(zoneId);
  if (!zone) return;
  for (const ZoneTrigger& trigger : zone->triggers) {
    const auto eventId = Text::Parse<int>(trigger.eventId);
    // A trigger without an event passes at once. Event "12" passes from level 13 on, and text that
    // is not a number does not pass.
    const bool passed =
        trigger.eventId.empty() || (eventId && *eventId < UserData::instance().levelStatistics.currentLevel);
    if (!passed) continue;
    // Applied in catalog order, so a later trigger overrides an earlier one for the same
    // character.
    for (const ZoneTriggerParameter& parameter : trigger.parameters)
      UpdateCurrentCharacterTags(parameter.charName, parameter.isShow);
  }
}

void MapScene::UpdateCurrentCharacterTags(const std::string& tag, bool shown) {
  // Erasing first keeps a tag in the list at most once, and for hiding it is all that is needed.
  std::erase(currentCharacterTags, tag);
  if (shown) currentCharacterTags.push_back(tag);
}

const std::vector<std::string>& MapScene::GetCurrentCharacterTags(int currentLevel) {
  for (const Character::Trigger& trigger : charactersTriggers) {
    // Here a trigger counts from its own level on: id 12 applies at level 12, where ApplyTriggers
    // would wait for 13.
    if (trigger.id > currentLevel) continue;
    for (const auto& [tag, shown] : trigger.eventCharacter) UpdateCurrentCharacterTags(tag, shown);
  }
  return currentCharacterTags;
}

void MapScene::InitMap(Node* map) {
  const Ref<Movie> movie = map ? map->Find<Movie>() : nullptr;
  if (!movie || !movie->clip) {
    GiveUp();
    return;
  }
  const Vec2 size = movie->size();
  TouchMove::limitVector = Vec2(size.x / 2, size.y / 2 + TouchMove::OFFSET);
  map->SetParent(mapContent);
  map->position = initPos;
  Collider& ground = map->Add<Collider>();
  ground.size = size;
  // The map reaches right and down from its origin. A size of 4000 by 1000 puts the centre at
  // (2000, -500), so the ground covers x from 0 to 4000 and y from -1000 to 0.
  ground.center = {size.x / 2, -size.y / 2};
  mapsOrder[currentZoneID] = movie;
  Run(InitPillow(movie));
  CreateFX("top", kTopEffects);
  CreateFX("back", kBackEffects);
}

Ref<Node> MapScene::InstantiateMovieObject(const std::string& swfName, const std::string& linkageName,
                                           const std::string& goName) const {
  if (!DLCManager::IsSwfAvailableInBundles(swfName)) {
    Log::Warning("Attention! Bundles don't contain \"{}\"!", swfName);
    return nullptr;
  }
  Node& object = Instantiate("mcbPref");
  object.name = goName;
  object.Get<Movie>().clips = swfName;
  object.Get<Movie>().symbol = linkageName;
  // Comes after the clip and the symbol are set, so that a movie which is inactive in its template
  // starts with both in place.
  object.SetActive(true);
  return object;
}

void MapScene::CreateFX(const std::string& fxName, int sortingOrder) {
  // For zone 7 and "top" the template is Maps/map_7/fx/top/top, and the movie tried after it is
  // map_7_ani_top.swf. Effects are optional: if neither is found, the map goes without.
  Ref<Node> effect = InstantiateIfThere(fmt::format("Maps/map_{0}/fx/{1}/{1}", currentZoneID, fxName));
  if (!effect && bundle && !bundle->url.empty()) {
    effect = InstantiateMovieObject(fmt::format("map_{}_ani_{}.swf", currentZoneID, fxName), "ani", fxName + " ani");
  }
  if (!effect) return;
  effect->SetParent(mapContent);
  effect->position = {initPos.x, initPos.y, -5};
  SetSortingLayer(*effect, sortingOrder);
}

// "char_3_a" is one of several markers of the character "char_3".
std::string MapScene::CropCharNameForTrigger(const std::string& charName) {
  // The name must not be empty, because back() is undefined on an empty string. The cast is needed
  // since isdigit does not accept negative character values.
  return std::isdigit(static_cast<unsigned char>(charName.back())) ? charName : charName.substr(0, charName.size() - 2);
}

void MapScene::InitCharacter(const Node& marker) {
  // The tag is the cropped name, while the template and the movie go by the full one. So
  // "char_3_a" and "char_3_b" appear together but each brings its own picture.
  if (!Contains(currentCharacterTags, CropCharNameForTrigger(marker.name))) return;
  Ref<Node> character = Character::GetPrefab(currentZoneID, marker.name);
  if (!character)
    character =
        InstantiateMovieObject(fmt::format("map_{}_{}.swf", currentZoneID, marker.name), marker.name, marker.name);
  if (!character) return;
  character->SetParent(charactersTransform);
  // Only x and y come from the marker; the depth is fixed.
  character->position = {Vec2(marker.position), -1};
  SetSortingLayer(*character, kCharacters);
  if (const Ref<MovieClipRoot> clip = character->FindBelow<MovieClipRoot>())
    clip->stepsPerFrame = kCharacterStepsPerFrame;
  charactersList.push_back(character);
}

void MapScene::GenerateFogOfWar() const {
  const ZoneLibrary& zones = *ZoneLibrary::instance;
  // The fog begins at the later of the first unbuilt level and the zone's first usual one. In a
  // zone from 100 to 120, a trigger of 110 covers 110 to 120, one of 90 covers all of it, and one
  // of 130 leaves no fog.
  const int from =
      std::max(Controls::instance->underConstructionTriggerLevel, zones.FindMinUsualLevelDotIdOfZone(currentZoneID));
  const int to = zones.FindMaxLevelDotIdOfZone(currentZoneID);
  if (to >= from) FogOfWar::instance().CreateFog(FindPillow(from).get(), FindPillow(to).get());
}

void MapScene::CheckVisible() {
  // Taken once for the whole pass. Only x is compared, so an object above or below the view stays
  // active.
  const Rect view = GetCamRect();
  for (const Ref<Pillow>& pillow : pillowsList)
    pillow->node().SetActive(isObjectVisible(pillow->node(), view, Axis::X));
  for (const Ref<Node>& character : charactersList) character->SetActive(isObjectVisible(*character, view, Axis::X));
}

// Doubled in portrait. In landscape it has just the margin that keeps half a button from popping in at the edge.
Rect MapScene::GetCamRect() const {
  constexpr float kMargin = 80;
  const Rect seen = mainCamera->extents();
  // A portrait view of 600 by 1000 becomes 1200 by 2000; a landscape view of 1000 by 600 becomes
  // 1160 by 760.
  return Rect::Around(seen.center(), Screen::IsPortrait() ? seen.size() * 2.f : seen.size() + 2 * kMargin);
}

bool MapScene::isObjectVisible(const Node& object, const Rect& rect, Axis axis) {
  // Tests the object's origin alone, without its size, which is why the rectangle passed in is
  // wider than the view. The fraction is cut off, and a point right on the edge counts as outside.
  const Vec2 place = glm::trunc(Vec2(object.worldPosition()));
  const bool inX = place.x > rect.min.x && place.x<rect.max.x, inY = place.y> rect.min.y && place.y < rect.max.y;
  return (inX || axis == Axis::Y) && (inY || axis == Axis::X);
}

void MapScene::ScrollToCurrentLevel() {
  if (currentZoneID != kFallbackZone) return;
  // Only half of the level's x is used, but all of its y: a level at (800, 200) sends the camera
  // to (400, 200).
  mainCamera->node().MoveTo(GetLevelPos(UserData::instance().levelStatistics.currentLevel) * Vec2(0.5f, 1));
}

void MapScene::CameraToZeroPos() { mainCamera->node().SetWorldPosition(Vec3(0)); }
