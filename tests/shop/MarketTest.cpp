#include "app/AppTest.h"
#include "base/Record.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"
#include "shop/market/MarketLibrary.h"
#include "ui/windows/WindowsManager.h"

using testing::ElementsAre;

namespace {

std::string PriceJson(int coins) {
  return fmt::format(R"({{"defaultCurrency": "currency", "counts": [{{"Key": "currency", "Value": {}}}]}})", coins);
}

std::string Boosts(std::initializer_list<int> ids) {
  std::string list;
  for (const int id : ids) list += fmt::format(R"({}{{"libItem": {}, "count": 1}})", list.empty() ? "" : ", ", id);
  return R"({"_boosts": [)" + list + "]}";
}

// The boosts shown in one line of a pack card's contents, by id.
std::vector<std::string> Line(Node& card, const char* line) {
  std::vector<std::string> icons;
  const Ref<Node> grid = card.FindChild("Pack/Contents/Grid/" + std::string(line));
  if (!grid) return icons;
  for (const Ref<Node>& cell : grid->children())
    icons.push_back(cell->Child("icon").Get<Sprite>().spriteName().substr(12));
  return icons;
}

}  // namespace

// A market of a boost card, a pack of ten boosts, an offer that is never a card and a boost card that names no boost.
class SmallMarket : public TitleTest {
protected:
  void SetUp() override {
    TitleTest::SetUp();
    kept = MarketLibrary::instance;
    MarketLibrary::instance = FromJson<std::shared_ptr<MarketLibrary>>(Json::Parse(fmt::format(
        R"({{"items": [
          {{"id": 201, "marketAction": true, "title": "t", "description": "d", "price": {0}, "actionPrice": {1},
            "drops": {2}}},
          {{"id": 16, "marketAction": true, "title": "t", "description": "d", "price": {0}, "drops": {2}}},
          {{"id": 203, "marketAction": true, "title": "t", "description": "d", "price": {0},
            "drops": {{"_money": [{{"currency": "currency", "count": 5}}]}}}},
          {{"id": 202, "marketAction": true, "title": "t", "price": {3}, "drops": {4}}}]}})",
        PriceJson(10), PriceJson(8), Boosts({1}), PriceJson(100), Boosts({1, 2, 3, 14, 4, 5, 6, 7, 8, 9}))));
    MarketLibrary::instance->Init();
  }
  void TearDown() override {
    MarketLibrary::instance = kept;
    TitleTest::TearDown();
  }

  Node& Card(int id) { return Scene::Find("WindowMarket")->Child("Landscape").Child(fmt::format("Card{}", id)); }
  std::string TextOf(Node& card, const char* path) { return card.Child(path).Get<Label>().text(); }

  std::shared_ptr<MarketLibrary> kept;
};

// Bundles of 5 and 10 are priced per unit at the offer's price, crossed out beside the usual one; a pack shows at
// most four boosts a line, never the magic wave, and grants them all.
TEST_F(SmallMarket, ShowsItsCardsAndTheirPrices) {
  WindowsManager::instance->ShowMarket(0);
  Do("until /windows [\"MarketController\"]\nwait 1");
  Node& landscape = Scene::Find("WindowMarket")->Child("Landscape");
  EXPECT_FALSE(landscape.FindChild("Card16"));
  EXPECT_FALSE(landscape.FindChild("Card203"));

  Node& boost = Card(201);
  EXPECT_EQ(TextOf(boost, "Boost/X1/Buy/Label"), "10");
  EXPECT_EQ(TextOf(boost, "Boost/X5/Buy/Label"), "40");
  EXPECT_EQ(TextOf(boost, "Boost/X5/Discount"), "50");
  EXPECT_EQ(TextOf(boost, "Boost/X10/Buy/Label"), "80");
  EXPECT_EQ(TextOf(boost, "Boost/X10/Discount"), "100");

  Node& pack = Card(202);
  EXPECT_THAT(Line(pack, "line1"), ElementsAre("1", "2", "3", "4"));
  EXPECT_THAT(Line(pack, "line2"), ElementsAre("5", "6", "7", "8"));
  UserData& player = UserData::instance();
  player.money.AddCount("currency", 100 - player.money.coins());
  const int wavesBefore = player.boosts.GetValue(14), ninesBefore = player.boosts.GetValue(9);
  Do("tap Landscape/Card202/Pack/Buy");
  EXPECT_EQ(player.money.coins(), 0);
  EXPECT_EQ(player.boosts.GetValue(14), wavesBefore + 1);
  EXPECT_EQ(player.boosts.GetValue(9), ninesBefore + 1);
}

// Too few coins open the bank and take nothing; the exact price buys.
TEST_F(SmallMarket, TooFewCoinsOpenTheBank) {
  UserData& player = UserData::instance();
  player.money.AddCount("currency", 39 - player.money.coins());
  const int before = player.boosts.GetValue(1);
  WindowsManager::instance->ShowMarket(1);
  Do("until /windows [\"MarketController\"]\nwait 1\ntap Landscape/Card201/Boost/X5/Buy");
  Do("until /windows [\"MarketController\", \"WindowBankController\"]\nwait 1");
  EXPECT_EQ(player.money.coins(), 39);
  EXPECT_EQ(player.boosts.GetValue(1), before);
  Do("tap WindowBank/Landscape/Frame/Close\nuntil /windows [\"MarketController\"]\nwait 1");

  player.money.AddCount("currency", 1);
  Do("tap Landscape/Card201/Boost/X5/Buy");
  EXPECT_EQ(player.money.coins(), 0);
  EXPECT_EQ(player.boosts.GetValue(1), before + 5);
}
