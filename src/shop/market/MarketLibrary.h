#pragma once

#include "app/catalogs/BaseLibrary.h"
#include "level/records/Drops.h"
#include "shop/currency/Price.h"

enum class MarketType { common = 0, special = 1, loss = 2 };
enum class AdditionalInfo { None = 0, Price = 1, New = 2, Hit = 3 };

// Something that is sold for coins. `title` and `description` are text keys.
struct MarketLibItem : BaseLibItem {
  bool marketAction = false;  // The market shows it.
  std::string description;    // Empty for a pack of several boosts.
  Price price;
  Price actionPrice;  // Of one unit in the bundles of 5 and 10.
  Drops drops;        // What one unit grants.

  // Carried by the format.
  AdditionalInfo additionalInfo = AdditionalInfo::None;
  std::string previewURL, pictureURL;
  MarketType type = MarketType::common;
  int marketOrder = 0;

  void Members(RecordIO& io);

  bool IsPack() const { return description.empty(); }
  // Whether it has a card in the market's window.
  bool IsCard() const;
  // The id of its boost if it has exactly one, else 0.
  int SoleBoost() const;
};

using MarketItemPtr = std::shared_ptr<const MarketLibItem>;

// What coins can buy. Each look-up answers the first offer that fits, or null.
class MarketLibrary : public Catalog<MarketLibrary, MarketLibItem> {
public:
  // Among the offers that the market does not show.
  MarketItemPtr GetItemByBoost(int boostID) const;
  MarketItemPtr GetItemByBoostIncludingMarketAction(int boostID) const;
  MarketItemPtr GetLivePurchase(int lifeCount) const;
  std::vector<MarketItemPtr> GetForMarket() const;

private:
  MarketItemPtr First(const std::function<bool(const MarketLibItem&)>& fits) const;
};
