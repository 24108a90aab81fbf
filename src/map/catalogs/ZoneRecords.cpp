/*
 * Fills a zone's small records from the import's JSON, falling back to empty text or 0 so that an
 * incomplete entry still gives a record.
 */
#include "map/catalogs/ZoneRecords.h"

ZoneTriggerParameter::ZoneTriggerParameter(const Json& source)
    : charName(source["animation"].TextOr("")), isShow(source["show"].TextOr("") == "yes") {}

ZoneTrigger::ZoneTrigger(const Json& source)
    : eventName(source["event"].TextOr("")), eventId(source["event_id"].TextOr("")) {
  // A trigger without a list of parameters is kept, with none.
  if (!source["params"].IsArray()) return;
  for (const Json& parameter : source["params"].items()) parameters.emplace_back(parameter);
}

ZoneLayer::ZoneLayer(const Json& source) : id(source["id"].TextOr("")), eventName(source["event"].TextOr("")) {}

ZonePlate::ZonePlate(const Json& source)
    : price(source.Path("price/currency").IntOr(0)), viralityId(source["virality_id"].IntOr(0)) {}
