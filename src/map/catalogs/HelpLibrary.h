#pragma once

#include "app/catalogs/BaseLibrary.h"

struct HelpLibItem : BaseLibItem {
  std::string description;
  int order = 0;
  std::string picture;

  void Members(RecordIO& io) {
    BaseLibItem::Members(io("description", description)("order", order)("picture", picture));
  }
};

// Carried by the catalog bundle, but never put into use.
class HelpLibrary : public Catalog<HelpLibrary, HelpLibItem> {};
