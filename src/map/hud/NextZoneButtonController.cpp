/*
 * Decides whether the map offers a button to the next zone, and where that button leads. Whether
 * it shows is settled once, on the first frame, from the player's progress. The target is worked
 * out only at the click, from the order of the zones in the catalog.
 */
#include "app/downloads/BundleLibrary.h"
#include "app/scenes/SceneManager.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/catalogs/UnderConstruction.h"
#include "level/catalogs/ZoneLibrary.h"
#include "map/hud/MapUI.h"
#include "map/scene/MapScene.h"
#include "player/UserData.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(NextZoneButtonController);

void NextZoneButtonController::Fields(FieldList& fields) {
  fields("nextZoneBtn", _nextZoneBtn)("leftAnchorObject", _leftAnchorObject)("mailBtn", _mailBtn);
}

void NextZoneButtonController::OnFirstFrame() {
  _nextZoneBtn->onClick.Add(this, GoToNextZone);
  _nextZoneBtn->node().SetActive(CheckNeedTurnOnNextZoneBtn());
}

bool NextZoneButtonController::CheckNeedTurnOnNextZoneBtn() {
  const LevelLibrary& levels = *LevelLibrary::instance;
  const LevelPtr last = ZoneLibrary::instance->FindMaxLevelOfZone(MapScene::currentZoneID);
  const LevelPtr current = levels.GetItem(UserData::instance().levelStatistics.currentLevel);
  const LevelPtr limit = UnderConstruction::FirstLevel();
  const LevelPtr next = last ? levels.GetNextAvailableLevel(*last) : nullptr;
  // Also guards the lines below, which read through all of these pointers. A last level that is
  // missing leaves next null as well.
  if (!current || !limit || !next) return false;
  const ZonePtr nextZone = ZoneLibrary::instance->GetItemByLevel(next->id);
  // The next level must come before the first one under construction: with a limit of 100, level
  // 99 passes and level 100 does not. The player must also stand beyond the zone's last level in
  // dotID order.
  return next->id < limit->id && last->dotID < current->dotID && nextZone &&
         BundleLibrary::instance->isBundleZone(nextZone->id);
}

int NextZoneButtonController::GetIndexOfNextZone() {
  constexpr int kSkippedZones[] = {57, 58};
  const auto& zones = ZoneLibrary::instance->items;
  // A negative index, for a zone that is not in the list, becomes 0, so the search then begins at
  // 1.
  const int shown = std::max(IndexOf(zones, ZoneLibrary::instance->GetItem(MapScene::currentZoneID)), 0);
  for (int i = shown + 1; i < Count(zones); ++i) {
    if (zones[i]->type == ZoneLibrary::ZONE_COMMON && !Contains(kSkippedZones, zones[i]->id)) return i;
  }
  // With no suitable zone further on, the answer is the zone already shown.
  return shown;
}

int NextZoneButtonController::GetZoneIdByIndex(int i) {
  const auto& zones = ZoneLibrary::instance->items;
  return i >= 0 && i < Count(zones) ? zones[i]->id : MapScene::kFallbackZone;
}

void NextZoneButtonController::GoToNextZone() {
  const int id = GetZoneIdByIndex(GetIndexOfNextZone());
  const ZonePtr zone = ZoneLibrary::instance->GetItem(id);
  const int firstLevel = zone && !zone->levels.empty() ? zone->levels.front() : 0;
  Log::Info("nextZoneId = {}", id);
  Log::Info("zone.levels[0]: {}", firstLevel);
  const UserData& user = UserData::instance();
  // A zone is open once its first level has statistics or its id is among postIdTales. Otherwise
  // the player gets the window for opening it.
  if (user.levelStatistics.GetStatistics(firstLevel) || Contains(user.postIdTales, id)) {
    SceneManager::instance->ShowMap(id);
  } else {
    WindowsManager::instance->ShowOpenTale(id);
  }
}

void NextZoneButtonController::ReplaceMailButtonToLeft() {
  _mailBtn->SetParent(_leftAnchorObject);
  _mailBtn->position = {58, -268, 0};
}
