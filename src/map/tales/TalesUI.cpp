/*
 * Builds the screen of tales, one card for each zone on offer, and leads from a card to its map.
 * Each card holds a portrait and a landscape layout; both are filled at the start, and turning the
 * screen only switches between them. Filling a layout also decides whether the tale can be played,
 * and TalesUI counts the playable cards to know how far to scroll. A click goes to the map, or
 * first to the announcement if the tale is new to the player.
 */
#include "map/tales/TalesUI.h"

#include "app/diagnostics/DebugLogger.h"
#include "app/downloads/BundleLibrary.h"
#include "app/downloads/DLCManager.h"
#include "app/scenes/SceneManager.h"
#include "app/texts/LocaleManager.h"
#include "base/Lists.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/catalogs/UnderConstruction.h"
#include "level/catalogs/ZoneLibrary.h"
#include "level/records/LevelLibItem.h"
#include "player/UserData.h"
#include "ui/windows/Alerts.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(TalesUI);
REGISTER_COMPONENT(TaleWindowController);
REGISTER_COMPONENT(TaleWindowUi);

namespace {

constexpr const char* kCommonZone = "common";
constexpr const char* kLockedText = "???";

}  // namespace

void TalesUI::Fields(FieldList& fields) {
  BaseUI::Fields(fields);
  fields("cardPrefab", cardPrefab)("backBtn", backBtn)("scrollView", scrollView)("row", row);
}

void TalesUI::OnCreate() {
  backBtn->onClick.Add(this, [] { SceneManager::instance->ShowMap(); });
}

void TalesUI::OnFirstFrame() {
  DebugLogger::StartTracking(DebugLogger::NavigatorZone);
  BaseUI::OnFirstFrame();
  Load();
  // A map that could not be fetched has sent the player here.
  if (std::exchange(DLCManager::hasErrorDownloadBundle, false)) Alerts::ShowNoInternet();
  SceneManager::instance->HideSplash();
}

// Closes the tracking that OnFirstFrame started.
void TalesUI::OnDestroy() { DebugLogger::FinishTracking(DebugLogger::NavigatorZone); }

void TalesUI::Load() {
  const ZonePtr building = UnderConstruction::Zone();
  for (const ZonePtr& zone : ZoneLibrary::instance->items) {
    // The zone under construction still gets a card, but those with higher ids do not: with zone 5
    // in the making, zone 6 is left out.
    if (building && zone->id > building->id) continue;
    if (zone->type != kCommonZone || !BundleLibrary::instance->isBundleZone(zone->id)) continue;
    Node& card = Instantiate(*cardPrefab, row);
    card.name = std::to_string(zone->id);
    card.SetActive(true);
    if (card.Get<TaleWindowController>().Init(*zone)) ++_countWindowTales;
  }
  // Has to come after the loop, since the offset depends on the finished count.
  Run(CenterOnTale());
}

// On the last card that can be played: the cards stand one step apart from the first, which lies on the row's origin.
Task TalesUI::CenterOnTale() {
  co_await NextFrame();
  // One playable card gives offset 0, three give minus two steps.
  scrollView->SetOffset(kCardStep - kCardStep * static_cast<float>(_countWindowTales));
}

void TaleWindowController::Fields(FieldList& fields) { fields("portraitUi", portraitUi)("landscapeUi", landscapeUi); }

// Both layouts are filled, whichever is visible, so that OnFrame need only switch them. They judge
// the same zone by the same data, so one answer is enough.
bool TaleWindowController::Init(const ZoneLibItem& zone) {
  portraitUi->Init(zone);
  return landscapeUi->Init(zone);
}

void TaleWindowController::OnFrame() {
  // Does nothing until the orientation changes; then the splash covers the switch.
  if (orientationCurrent == Screen::orientation()) return;
  orientationCurrent = Screen::orientation();
  SceneManager::instance->ShowSplash();
  const bool upright = Screen::IsPortrait();
  landscapeUi->node().SetActive(!upright);
  portraitUi->node().SetActive(upright);
  SceneManager::instance->HideSplash();
}

void TaleWindowUi::Fields(FieldList& fields) {
  fields("levelBGPreview", levelBGPreview)("previewIcon", previewIcon)("topBackground", topBackground);
  fields("title", title)("levelsLabel", levelsLabel)("starsLabel", starsLabel)("chestsLabel", chestsLabel);
  fields("playBtn", playBtn)("lockIco", lockIco)("tick", tick);
}

// Meant to run once per layout: the counts of levels and stars add to what is there, and the click
// handler is added anew on each run.
bool TaleWindowUi::Init(const ZoneLibItem& zone) {
  const UserData& user = UserData::instance();
  const LevelLibrary& levels = *LevelLibrary::instance;
  const LevelPtr building = UnderConstruction::FirstLevel(), lastPlayable = UnderConstruction::LastPlayableLevel();
  const ZonePtr buildingZone = UnderConstruction::Zone();
  const bool isBuilding = buildingZone && buildingZone->id == zone.id;
  const LocaleManager& texts = LocaleManager::instance();

  std::string name = texts.GetItem(isBuilding ? "alert_clouds_message" : zone.title);
  // Falls back to a key made from the zone's number, such as "zone_3_title", when the first text
  // is empty or "Undefined".
  if (name.empty() || name == "Undefined") name = texts.GetItem(fmt::format("zone_{}_title", zone.id));
  title->SetText(name);

  _zoneId = zone.id;
  // A tale with no level yet is not passed, though none of its levels waits to be won.
  _zonePassed = !isBuilding && std::ranges::any_of(zone.levels, [&](int id) { return levels.GetItem(id) != nullptr; });
  for (const int id : zone.levels) {
    const LevelPtr level = levels.GetItem(id);
    // Only usual levels with a record decide whether the tale is passed; a bonus level neither
    // counts nor holds it back.
    if (!level || level->type != LevelLibItem::TYPE_USUAL) continue;
    if (const auto* result = user.levelStatistics.GetStatistics(id)) {
      ++_levelsPassed;
      _starsGot += result->bestStarCount;
    } else {
      _zonePassed = false;
    }
  }
  const LevelPtr unlocked = user.CurrentUnlockedLevel();
  int current = unlocked ? unlocked->id : 0;
  // A player who has run into the levels under construction is treated as standing on the last
  // playable one. If construction starts at id 101 and 100 is the last playable, a current level
  // of 103 becomes 100, and the zone that holds 100 stays the current one.
  if (building && lastPlayable && current >= building->id) current = lastPlayable->id;

  const int total = Count(zone.levels);
  const int opened =
      static_cast<int>(std::ranges::count_if(zone.chests, [&](int id) { return Contains(user.chests, id); }));
  const bool isCurrent = Contains(zone.levels, current), playable = isCurrent || _zonePassed;
  levelsLabel->SetText(playable ? fmt::format("{}/{}", _levelsPassed, total) : kLockedText);
  starsLabel->SetText(playable ? fmt::format("{}/{}", _starsGot, LevelLibrary::GRADING_COUNT * total) : kLockedText);
  chestsLabel->SetText(playable ? fmt::format("{}/{}", opened, Count(zone.chests)) : kLockedText);

  playBtn->node().SetActive(playable);
  lockIco->SetActive(!playable);
  // The current tale shows no tick even when all its levels are won, as can happen once the player
  // has reached the last playable level.
  tick->SetActive(!isCurrent && _zonePassed);
  previewIcon->SetActive(!playable);
  // Being current takes precedence over being passed, and the last sprite is for a locked tale.
  topBackground->SetSprite(isCurrent ? "win01_top04_01" : _zonePassed ? "win01_top04_04" : "win01_top04_03");
  if (playable) {
    levelBGPreview->SetSprite(fmt::format("map_{}_prv", zone.id));
    playBtn->onClick.Add(this, &TaleWindowUi::OnPlayClick);
  }
  return playable;
}

// A tale not yet begun is announced first, unless it has been already.
void TaleWindowUi::OnPlayClick() {
  // One won level or an earlier post is enough to skip the announcement. The number of won levels
  // is the one counted when the card was filled.
  if (_levelsPassed == 0 && !Contains(UserData::instance().postIdTales, _zoneId)) {
    WindowsManager::instance->ShowOpenTale(_zoneId);
  } else {
    DebugLogger::StepTracking(DebugLogger::NavigatorZone, fmt::format("OnPlayClick {}", _zoneId));
    SceneManager::instance->ShowMap(_zoneId);
  }
}
