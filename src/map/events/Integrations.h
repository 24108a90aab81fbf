#pragma once

#include "app/catalogs/BaseLibrary.h"
#include "level/records/Drops.h"

// Event zones, called integrations here: zones of levels that are open for a limited time and pay once for enough
// stars. Their clock is the device's, read in UTC.

// `title` is a text key.
struct IntegrationLibItem : BaseLibItem {
  std::string integrationId;  // Its name everywhere else, sprites included.
  int stars = 0;
  Drops drops;
  int zoneId = 0;
  double dateStart = 0, dateFinish = 0;  // Both included.
  std::string type, text;

  void Members(RecordIO& io);
};
using IntegrationPtr = std::shared_ptr<const IntegrationLibItem>;

// Look-ups answer the first match, or null.
class IntegrationLibrary : public Catalog<IntegrationLibrary, IntegrationLibItem> {
public:
  IntegrationPtr GetIntegrationByTextId(const std::string& id) const;
  IntegrationPtr GetIntegrationByZone(int zoneId) const;
  IntegrationPtr GetIntegrationByLevel(int levelId) const;
  std::vector<IntegrationPtr> GetCurrentLiveIntegrations() const;
  static std::vector<int> GetZoneLevels(int zoneId);
};

class IIntegrationBase {
public:
  virtual ~IIntegrationBase() = default;
  virtual void ShowIntegrations() = 0;
};

// The event zones that were live when the map was first shown in this run.
class IntegrationController : public IIntegrationBase {
public:
  static IntegrationController& Instance();
  // In seconds; negative once it has ended, and 0 for an unknown one.
  static double GetTimeToEndIntegration(const std::string& integrationTextID);

  void ShowIntegrations() override;

private:
  std::vector<IntegrationPtr> activeIntegrations = IntegrationLibrary::instance->GetCurrentLiveIntegrations();
};

// The event zone being played, and its reward.
class IntegrationsManager {
public:
  static IntegrationsManager& Instance();

  // An empty or unknown id makes none current.
  void SetCurrentIntegration(const std::string& textId);
  void ShowCurrentIntegrationWindow() const;
  // The clock plays no part: a goal that is reached after the end still pays.
  bool CanGiveReward() const;
  bool HasRewardAlreadyGiven() const;
  void TryGiveRewardForCurrentIntegration();

  IntegrationPtr currentIntegration;
  // What the reward window shows. The current one may have been cleared by the time the map opens it.
  IntegrationPtr rewardedIntegration;
};
