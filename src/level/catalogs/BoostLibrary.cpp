/*
 * Finds life boosts by count, reads boost records and sorts boosts by id for icons and the
 * spellbook.
 */
#include "level/catalogs/BoostLibrary.h"

BoostPtr BoostLibrary::GetLivePurchase(int lifeCount) const {
  // Relies on the five life ids being consecutive: 10 - 6 + 1 gives 5. A count of 3 then gives id
  // 6 + 3 - 1 = 8, ID_ADD_THREE_LIFE.
  constexpr int kMostLives = ID_ADD_FIVE_LIFE - ID_ADD_ONE_LIFE + 1;
  return lifeCount >= 1 && lifeCount <= kMostLives ? GetItem(ID_ADD_ONE_LIFE + lifeCount - 1) : nullptr;
}

void BoostLibItem::Members(RecordIO& io) {
  BaseLibItem::Members(io);
  io("description", description)("needs", needs)("type", type)("points", points)("effectCounter", effectCounter);
  io("price", price)("priceProgress", priceProgress)("minPrice", minPrice)("drops", drops);
  io("isLevelBuyForbiden", isLevelBuyForbiden)("isCondition", isCondition);
}

// Icon numbers do not follow the ids: the wand has id 2 but icon 03, and moving gems have id 3 but
// icon 02.
std::string BoostLibItem::getSpriteName() const {
  switch (id) {
    case BoostLibrary::ID_GHOST_FIRE: return "boost_01_128x128";
    case BoostLibrary::ID_MOVING_GEMS: return "boost_02_128x128";
    case BoostLibrary::ID_MAGIC_WAND: return "boost_03_128x128";
    case BoostLibrary::ID_MAGIC_CROSS: return "boost_04_128x128";
    case BoostLibrary::ID_MYSTICAL_VORTEX: return "boost_05_128x128";
    case BoostLibrary::ID_MAGIC_WAVE: return "boost_06_128x128";
    case BoostLibrary::ID_FIRE_DROPS: return "boost_07_128x128";
    case BoostLibrary::ID_COLOR_BOMB: return "boost_08_128x128";
    case BoostLibrary::ID_NUT_CRACKER: return "boost_10_128x128";
    default: return "";
  }
}

bool BoostLibItem::IsFromSpellbook() const {
  return isGhostFire() || isMovingGems() || isLineTransformer() || isMagicCross() || isMysticalVortex() ||
         isFireDrops();
}
