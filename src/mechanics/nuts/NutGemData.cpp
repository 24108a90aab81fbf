/*
 * Records the nut's old kind, then gives it the next kind and matching colour, or neither once it
 * is emptied.
 */
#include "mechanics/nuts/NutGemData.h"

#include "mechanics/nuts/NutManager.h"

void NutGemData::Transform(GemKindPtr, bool vertical) {
  PrevLibItem = libItem;
  const GemKindPtr next = NutManager::NextDownGradeForNut(kindId());
  color = next ? NutManager::Instance().GetVirtulColorForNut(next->id) : nullptr;
  GemData::Transform(next, vertical);
}
