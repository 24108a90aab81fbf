#pragma once

#include <string>
#include <vector>

#include "base/Record.h"

struct BaseDropItem {
  virtual ~BaseDropItem() = default;
  virtual bool isEmpty() const = 0;
};

struct MoneyDropItem : BaseDropItem {
  std::string currency;
  int count = 0;

  bool isEmpty() const override { return count == 0; }
  void Members(RecordIO& io) { io("currency", currency)("count", count); }
};

struct BoostDropItem : BaseDropItem {
  int libItem = 0;  // The boost's id.
  int count = 0;

  bool isEmpty() const override { return false; }
  void Members(RecordIO& io) { io("libItem", libItem)("count", count); }
};

struct LifeDropItem : BaseDropItem {
  int count = 0;

  bool isEmpty() const override { return count <= 0; }
  void Members(RecordIO& io) { io("count", count); }
};

// A reward: coins, boosts, lives and fortune turns. UserData::ApplyDrops grants it.
class Drops {
public:
  Drops() = default;
  // From the game server's form, {"currency": 50, "boost": [{"id": 1, "count": 2}], "living": 1}. Throws on a value
  // that is no number.
  explicit Drops(const Json& source) { CreateAndLoadItems(source); }
  void CreateAndLoadItems(const Json& source);

  // Money, then boosts, then lives. They point into this object.
  std::vector<const BaseDropItem*> items() const;
  const std::vector<MoneyDropItem>& GetMoneyItems() const { return _money; }
  const std::vector<BoostDropItem>& GetBoostItems() const { return _boosts; }
  // The first life item, or null.
  const LifeDropItem* GetLivesItem() const { return _lifes.empty() ? nullptr : &_lifes.front(); }
  // The coins; 0 when there are none.
  int GetCurrency2Count() const;
  int GetFortuneTune() const { return fortuneTurn; }
  // A sprite that stands for the reward; empty when there is none.
  std::string GetIcon() const;

  // The catalogs' form, {"_money": [{"currency": "currency", "count": 50}], "_boosts": [{"libItem": 1, "count": 2}]}.
  void Members(RecordIO& io) { io("_money", _money)("_boosts", _boosts)("_lifes", _lifes)("fortuneTurn", fortuneTurn); }

private:
  std::vector<MoneyDropItem> _money;
  std::vector<BoostDropItem> _boosts;
  std::vector<LifeDropItem> _lifes;
  int fortuneTurn = 0;
};
