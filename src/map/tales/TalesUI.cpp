#include "map/tales/TalesUI.h"

#include "app/catalogs/Controls.h"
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
#include "level/catalogs/ZoneLibrary.h"
#include "level/records/LevelLibItem.h"
#include "player/UserData.h"
#include "ui/windows/Alerts.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(TalesUI);
REGISTER_COMPONENT(TaleWindowUi);

namespace {

constexpr const char* kCommonZone = "common";
constexpr const char* kLockedText = "???";

// The tale that holds the first level still being written; none when every level is playable.
ZonePtr ZoneUnderConstruction() {
  const LevelPtr first =
      LevelLibrary::instance->FindLevel(LevelLibItem::TYPE_USUAL, Controls::instance->underConstructionTriggerLevel);
  return first ? ZoneLibrary::instance->GetItemByLevel(first->id) : nullptr;
}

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

void TalesUI::OnDestroy() { DebugLogger::FinishTracking(DebugLogger::NavigatorZone); }

void TalesUI::Load() {
  const ZonePtr building = ZoneUnderConstruction();
  for (const ZonePtr& zone : ZoneLibrary::instance->items) {
    if (building && zone->id > building->id) continue;
    if (zone->type != kCommonZone || !BundleLibrary::instance->isBundleZone(zone->id)) continue;
    Node& card = Instantiate(*cardPrefab, row);
    card.name = std::to_string(zone->id);
    card.SetActive(true);
    if (card.Get<TaleWindowUi>().Init(*zone)) ++_countWindowTales;
  }
  Run(CenterOnTale());
}

// On the last card that can be played.
Task TalesUI::CenterOnTale() {
  co_await NextFrame();
  if (_countWindowTales == 0 || row->children().empty()) co_return;
  const auto& cards = row->children();
  const Ref<Node>& card = cards[std::min<std::size_t>(_countWindowTales, cards.size()) - 1];
  scrollView->SetOffset(scrollView->OffsetCentering(*card));
}

void TaleWindowUi::Fields(FieldList& fields) {
  fields("levelBGPreview", levelBGPreview)("previewIcon", previewIcon)("topBackground", topBackground);
  fields("title", title)("levelsLabel", levelsLabel)("starsLabel", starsLabel)("chestsLabel", chestsLabel);
  fields("playBtn", playBtn)("lockIco", lockIco)("tick", tick);
}

bool TaleWindowUi::Init(const ZoneLibItem& zone) {
  const UserData& user = UserData::instance();
  const LevelLibrary& levels = *LevelLibrary::instance;
  const int underConstruction = Controls::instance->underConstructionTriggerLevel;
  const LevelPtr building = levels.FindLevel(LevelLibItem::TYPE_USUAL, underConstruction);
  const LevelPtr lastPlayable = levels.FindLevel(LevelLibItem::TYPE_USUAL, underConstruction - 1);
  const ZonePtr buildingZone = building ? ZoneLibrary::instance->GetItemByLevel(building->id) : nullptr;
  const bool isBuilding = buildingZone && buildingZone->id == zone.id;
  const LocaleManager& texts = LocaleManager::instance();

  std::string name = texts.GetItem(isBuilding ? "alert_clouds_message" : zone.title);
  if (name.empty() || name == "Undefined") name = texts.GetItem(fmt::format("zone_{}_title", zone.id));
  title->SetText(name);

  _zoneId = zone.id;
  // A tale with no level yet is not passed, though none of its levels waits to be won.
  _zonePassed = !isBuilding && std::ranges::any_of(zone.levels, [&](int id) { return levels.GetItem(id) != nullptr; });
  for (const int id : zone.levels) {
    const LevelPtr level = levels.GetItem(id);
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
  tick->SetActive(!isCurrent && _zonePassed);
  previewIcon->SetActive(!playable);
  topBackground->SetSprite(isCurrent ? "win01_top04_01" : _zonePassed ? "win01_top04_04" : "win01_top04_03");
  if (playable) {
    levelBGPreview->SetSprite(fmt::format("map_{}_prv", zone.id));
    playBtn->onClick.Add(this, &TaleWindowUi::OnPlayClick);
  }
  return playable;
}

// A tale not yet begun is announced first, unless it has been already.
void TaleWindowUi::OnPlayClick() {
  if (_levelsPassed == 0 && !Contains(UserData::instance().postIdTales, _zoneId)) {
    WindowsManager::instance->ShowOpenTale(_zoneId);
  } else {
    DebugLogger::StepTracking(DebugLogger::NavigatorZone, fmt::format("OnPlayClick {}", _zoneId));
    SceneManager::instance->ShowMap(_zoneId);
  }
}
