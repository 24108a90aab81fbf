/*
 * Reads the market's offers from records and finds them by what they grant. The look-ups for a
 * single offer share one linear search in catalog order, so where several offers fit, the earliest
 * wins.
 */
#include "shop/market/MarketLibrary.h"

#include <algorithm>

void MarketLibItem::Members(RecordIO& io) {
  BaseLibItem::Members(io);
  io("marketAction", marketAction)("additionalInfo", additionalInfo)("description", description);
  io("price", price)("actionPrice", actionPrice)("drops", drops);
  io("previewURL", previewURL)("pictureURL", pictureURL)("type", type)("marketOrder", marketOrder);
}

bool MarketLibItem::IsCard() const {
  constexpr int kNeverShown = 16;
  // A card for a described offer reads its first boost, so such an offer needs at least one. A
  // pack may have none.
  return marketAction && id != kNeverShown && (IsPack() || !drops.GetBoostItems().empty());
}

int MarketLibItem::SoleBoost() const {
  const std::vector<BoostDropItem>& boosts = drops.GetBoostItems();
  // Only the number of entries matters, not their counts: three pieces of boost 7 give 7, while
  // boosts 7 and 8 together give 0.
  return boosts.size() == 1 ? boosts.front().libItem : 0;
}

MarketItemPtr MarketLibrary::First(const std::function<bool(const MarketLibItem&)>& fits) const {
  const auto found = std::ranges::find_if(items, [&](const MarketItemPtr& offer) { return fits(*offer); });
  return found == items.end() ? nullptr : *found;
}

MarketItemPtr MarketLibrary::GetItemByBoost(int boostID) const {
  // SoleBoost answers 0 for packs and for offers without boosts, so an id of 0 would match those
  // if it were not ruled out.
  return First(
      [=](const MarketLibItem& offer) { return boostID != 0 && offer.SoleBoost() == boostID && !offer.marketAction; });
}

MarketItemPtr MarketLibrary::GetItemByBoostIncludingMarketAction(int boostID) const {
  return First([=](const MarketLibItem& offer) { return boostID != 0 && offer.SoleBoost() == boostID; });
}

MarketItemPtr MarketLibrary::GetLivePurchase(int lifeCount) const {
  return First([=](const MarketLibItem& offer) {
    const LifeDropItem* lives = offer.drops.GetLivesItem();
    // The count has to be equal: an offer of 5 lives does not answer a request for 3.
    return lives && lives->count == lifeCount;
  });
}

std::vector<MarketItemPtr> MarketLibrary::GetForMarket() const {
  std::vector<MarketItemPtr> shown;
  // This is a wider set than the cards, for which IsCard sets further conditions.
  std::ranges::copy_if(items, std::back_inserter(shown), &MarketLibItem::marketAction);
  return shown;
}
