#pragma once

#include <memory>
#include <optional>

#include "level/records/Drops.h"

// One source of adverts, as the game server describes it.
struct AdvContainer {
  AdvContainer() = default;
  // From {"mediator": {"id": 3, "weight": 1}, "drops": {"currency": 10}}. What cannot be read keeps its default.
  explicit AdvContainer(const Json& source);

  void Init();
  std::string ToString() const;

  int MediatorId = 0;
  float Weight = 1;
  std::optional<Drops> Reward;
};

using AdvPtr = std::shared_ptr<const AdvContainer>;

// The sources of adverts that the last sync named, in its order.
class AdvDynamicLibrary {
public:
  // From the text of a sync reply. One that is damaged or names no adverts leaves the list empty.
  void RenewAdvertisements(const std::string& json);
  void Add(AdvContainer adv);

  bool IsEmpty() const { return _advertisements.empty(); }
  // The first with that mediator, or null.
  AdvPtr GetAdvById(int id) const;
  AdvPtr GetRandomAdvertisementByWeight() const;

private:
  void AddDefault();

  std::vector<AdvPtr> _advertisements;
  float _totalWeight = 0;
};
