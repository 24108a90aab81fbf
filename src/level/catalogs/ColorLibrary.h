#pragma once

#include "app/catalogs/BaseLibrary.h"
#include "level/LevelTypes.h"

struct ColorLibItem : BaseLibItem {};

// The gem colours. Nuts carry colours of their own that are not in the catalog.
class ColorLibrary : public Catalog<ColorLibrary, ColorLibItem> {
public:
  // Equal ids, or both absent.
  static bool Compare(const ColorPtr& color1, const ColorPtr& color2) {
    return color1 && color2 ? color1->id == color2->id : color1 == color2;
  }
};
