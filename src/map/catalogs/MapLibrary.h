#pragma once

#include <vector>

#include "app/catalogs/BaseLibrary.h"

// Its id is a zone's id.
struct MapLibItem : BaseLibItem {
  int order = 0, worldID = 0;
  std::vector<int> zones;

  void Members(RecordIO& io) {
    BaseLibItem::Members(io);
    io("order", order)("worldID", worldID)("zones", zones);
  }
};

// Tells the world that a level's zone lies in.
class MapLibrary : public Catalog<MapLibrary, MapLibItem> {};
