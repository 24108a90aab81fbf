/*
 * Looks up event zones in the catalog, offers the live ones to the map as buttons, and pays an
 * event's prize when its levels have earned enough stars. The ids kept in the player's data tell
 * which prizes have been paid. Paying does not open a window: it remembers the event and raises a
 * flag, which the map reads when it next starts.
 */
#include "map/events/Integrations.h"

#include "base/Lists.h"
#include "base/Service.h"
#include "level/catalogs/ZoneLibrary.h"
#include "map/hud/MapUI.h"
#include "platform/Clock.h"
#include "player/UserData.h"
#include "ui/windows/WindowsManager.h"

void IntegrationLibItem::Members(RecordIO& io) {
  BaseLibItem::Members(io);
  io("integrationId", integrationId)("stars", stars)("drops", drops)("zoneId", zoneId);
  io("dateStart", dateStart)("dateFinish", dateFinish)("type", type)("text", text);
}

IntegrationPtr IntegrationLibrary::GetIntegrationByTextId(const std::string& id) const {
  const auto item = std::ranges::find(items, id, &IntegrationLibItem::integrationId);
  // The empty id is refused by itself, because an item whose integrationId was left empty would
  // match it.
  return id.empty() || item == items.end() ? nullptr : *item;
}

IntegrationPtr IntegrationLibrary::GetIntegrationByZone(int zoneId) const {
  const auto item = std::ranges::find(items, zoneId, &IntegrationLibItem::zoneId);
  return item == items.end() ? nullptr : *item;
}

IntegrationPtr IntegrationLibrary::GetIntegrationByLevel(int levelId) const {
  const ZonePtr zone = ZoneLibrary::instance->GetItemByLevel(levelId);
  return zone ? GetIntegrationByZone(zone->id) : nullptr;
}

std::vector<IntegrationPtr> IntegrationLibrary::GetCurrentLiveIntegrations() const {
  const double now = Service<Clock>().UtcSeconds();
  std::vector<IntegrationPtr> live = items;
  // With a start of 100 and a finish of 200, an event is kept at exactly 100 and 200 and dropped
  // at 201. The filter works on a copy, so the catalog keeps its full list.
  std::erase_if(live, [now](const IntegrationPtr& item) { return now < item->dateStart || now > item->dateFinish; });
  return live;
}

std::vector<int> IntegrationLibrary::GetZoneLevels(int zoneId) {
  const ZonePtr zone = ZoneLibrary::instance->GetItem(zoneId);
  return zone ? zone->levels : std::vector<int>();
}

IntegrationController& IntegrationController::Instance() {
  static IntegrationController instance;
  return instance;
}

double IntegrationController::GetTimeToEndIntegration(const std::string& integrationTextID) {
  const IntegrationPtr item = IntegrationLibrary::instance->GetIntegrationByTextId(integrationTextID);
  return item ? item->dateFinish - Service<Clock>().UtcSeconds() : 0;
}

void IntegrationController::ShowIntegrations() {
  std::vector<std::string> ids;
  ids.reserve(activeIntegrations.size());
  for (const IntegrationPtr& item : activeIntegrations) ids.push_back(item->integrationId);
  MapUI::instance->ShowIntegrationButtons(ids);
}

IntegrationsManager& IntegrationsManager::Instance() {
  static IntegrationsManager instance;
  return instance;
}

void IntegrationsManager::SetCurrentIntegration(const std::string& textId) {
  currentIntegration = IntegrationLibrary::instance->GetIntegrationByTextId(textId);
}

void IntegrationsManager::ShowCurrentIntegrationWindow() const {
  if (currentIntegration) WindowsManager::instance->ShowIntegrationWindow(currentIntegration->integrationId);
}

bool IntegrationsManager::HasRewardAlreadyGiven() const {
  // With no current event this is true, which makes CanGiveReward stop before it reads the event's
  // zone and goal.
  return !currentIntegration || Contains(UserData::instance().integrations, currentIntegration->integrationId);
}

bool IntegrationsManager::CanGiveReward() const {
  if (HasRewardAlreadyGiven()) return false;
  int stars = 0;
  for (const int level : IntegrationLibrary::GetZoneLevels(currentIntegration->zoneId)) {
    // A level without statistics adds nothing: best counts of 3 and 2 and one unplayed level make
    // 5, which meets a goal of 5.
    if (const auto* result = UserData::instance().levelStatistics.GetStatistics(level)) stars += result->bestStarCount;
  }
  return stars >= currentIntegration->stars;
}

void IntegrationsManager::TryGiveRewardForCurrentIntegration() {
  if (!CanGiveReward()) return;
  UserData& user = UserData::instance();
  // This id is what makes HasRewardAlreadyGiven refuse a second prize, so it goes in before the
  // save.
  user.integrations.push_back(currentIntegration->integrationId);
  user.ApplyDrops(currentIntegration->drops);
  user.Save(true);
  rewardedIntegration = currentIntegration;
  MapUI::SetNeedShowIntegrationReward(true);
}
