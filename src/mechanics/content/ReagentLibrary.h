#pragma once

#include "app/catalogs/BaseLibrary.h"

struct ReagentLibItem : BaseLibItem {
  std::string description, previewURL, pictureURL;

  void Members(RecordIO& io);

  std::string getSprite() const;
  static std::string getRandomSprite();
};

// The reagents. This catalog is not part of the bundle, and nothing loads it.
class ReagentLibrary : public Catalog<ReagentLibrary, ReagentLibItem> {};
