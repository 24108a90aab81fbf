#pragma once

#include <string>
#include <vector>

#include "base/Record.h"

// The small records inside a zone's record. The constructors from JSON read the authoring import.

struct ZoneTriggerParameter {
  std::string charName;
  bool isShow = false;

  ZoneTriggerParameter() = default;
  explicit ZoneTriggerParameter(const Json& source);
  void Members(RecordIO& io) { io("charName", charName)("isShow", isShow); }
};

// Shows or hides characters on the map, depending on how far the player has come.
struct ZoneTrigger {
  std::string eventName;
  std::string eventId;  // A level id.
  std::vector<ZoneTriggerParameter> parameters;

  ZoneTrigger() = default;
  explicit ZoneTrigger(const Json& source);
  void Members(RecordIO& io) { io("eventName", eventName)("eventId", eventId)("parameters", parameters); }
};

struct ZoneLayer {
  std::string id, eventName;

  ZoneLayer() = default;
  explicit ZoneLayer(const Json& source);
  void Members(RecordIO& io) { io("id", id)("eventName", eventName); }
};

struct ZonePlate {
  int price = 0, viralityId = 0;

  ZonePlate() = default;
  explicit ZonePlate(const Json& source);
  void Members(RecordIO& io) { io("price", price)("viralityId", viralityId); }
};
