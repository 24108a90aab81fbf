#pragma once

#include "engine/scene/Node.h"
#include "shop/market/MarketLibrary.h"

class Label;
class Sprite;

// One card of the market: a boost in bundles of 1, 5 and 10, or a pack of several boosts.
class WindowMarketController : public Component {
public:
  void Fields(FieldList& fields) override;
  // `onBought` runs after every purchase.
  void Load(MarketItemPtr item, Action onBought);
  void ShowOwned();

  MarketItemPtr market;

protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

private:
  // The widgets of one bundle. That of one unit has no `discount`.
  struct Bundle {
    int units = 1;
    Ref<Sprite> icon;
    Ref<Label> boostCount, price, discount;
    Ref<Node> buyBtn;
  };

  void LoadBoost();
  void LoadBundle(const Bundle& bundle, const BoostDropItem& boost);
  void LoadPack();
  void ShowPackContents();
  int PriceOf(int units) const;
  void Buy(const std::string& traceStep, int units);

  Ref<Node> packPanel, boostPanel;
  Ref<Sprite> iconBoost, iconPack;
  Ref<Label> marketWindowTitle, yourItems, descItems;
  Bundle x1{.units = 1}, x5{.units = 5}, x10{.units = 10};
  Ref<Node> buyPack;
  Ref<Label> packPrice;
  Ref<Node> pack;                // Holds the grid of a pack's contents.
  Ref<Node> gridPack, packItem;  // The inactive originals of that grid and of its cells.
  Action userBoost;
};
