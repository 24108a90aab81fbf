#include <gmock/gmock.h>

#include "base/Record.h"
#include "engine/EngineRandom.h"
#include "shop/adverts/AdvDynamicLibrary.h"
#include "shop/currency/Price.h"
#include "shop/offers/TargetLibrary.h"

// Only the coin currency is read from a price, and an amount of nothing is no price.
TEST(Price, ReadsOnlyTheCoinsAndOnlyAmountsAboveNothing) {
  struct Case {
    const char* json;
    int count;
    const char* currency;
  };
  const Case cases[] = {{R"({"currency": 30})", 30, "currency"},
                        {R"({"currency": 0})", 0, ""},
                        {R"({"currency": -4})", 0, ""},
                        {R"({"gold": 5})", 0, ""},
                        {"[]", 0, ""},
                        {"null", 0, ""}};
  for (const Case& c : cases) {
    const Price price(Json::Parse(c.json));
    EXPECT_EQ(price.count(), c.count) << c.json;
    EXPECT_EQ(price.defaultCurrency, c.currency) << c.json;
    EXPECT_EQ(price.GetCount("gold"), 0) << c.json;
  }

  Price price;
  price.SetManual("currency", 10);
  price.SetManual("currency", 25);
  price.SetManual("currency", -3);
  EXPECT_EQ(price.count(), 25);
  EXPECT_EQ(price.counts.size(), 1);
}

// The first segment that holds both the player's dot and paid sum wins; every bound is inclusive.
TEST(TargetLibrary, TakesTheFirstSegmentThatHoldsThePlayer) {
  const auto targets = FromJson<std::shared_ptr<TargetLibrary>>(Json::Parse(R"({"items": [
    {"id": 1, "minLevel": 1, "maxLevel": 30, "minPaid": 0, "maxPaid": 0},
    {"id": 2, "minLevel": 1, "maxLevel": 100, "minPaid": 0, "maxPaid": 500}]})"));
  struct Case {
    int dot, paid, target;
  };
  const Case cases[] = {{12, 0, 1}, {12, 5, 2}, {30, 0, 1}, {31, 0, 2}, {100, 500, 2}, {101, 0, 0}, {12, 501, 0}};
  for (const Case& c : cases) {
    const auto found = targets->FindFirstSuitableTargetItem(c.dot, c.paid);
    EXPECT_EQ(found ? found->id : 0, c.target) << "dot " << c.dot << ", paid " << c.paid;
  }
}

// The sync reply's adverts: numbers may come as texts, what does not read keeps its default, and the first of two
// entries with one mediator is the one found.
TEST(AdvDynamicLibrary, ReadsTheSyncRepliesAdverts) {
  AdvDynamicLibrary adverts;
  adverts.RenewAdvertisements(R"({"response": {"data": {"ads": [
    {"mediator": {"id": 3, "weight": 2.5}, "drops": {"currency": 10}},
    {"mediator": {"id": "3", "weight": 4}},
    {"mediator": {"id": "5", "weight": "0.5"}},
    {"mediator": {"id": 6, "weight": "x"}},
    {"drops": {"currency": 5}}]}}})");
  const AdvPtr first = adverts.GetAdvById(3);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Weight, 2.5f);
  ASSERT_TRUE(first->Reward);
  EXPECT_EQ(first->Reward->GetCurrency2Count(), 10);
  const AdvPtr texts = adverts.GetAdvById(5);
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->Weight, 0.5f);
  const AdvPtr unreadable = adverts.GetAdvById(6);
  ASSERT_TRUE(unreadable);
  EXPECT_EQ(unreadable->Weight, 1);
  const AdvPtr unnamed = adverts.GetAdvById(0);
  ASSERT_TRUE(unnamed);
  EXPECT_EQ(unnamed->Weight, 1);
  EXPECT_TRUE(unnamed->Reward);

  for (const char* empty : {"", R"({"response": {"data": {"ads": []}}})", R"({"response": {"data": "[]"}})"}) {
    adverts.RenewAdvertisements(empty);
    EXPECT_TRUE(adverts.IsEmpty()) << empty;
    EXPECT_FALSE(adverts.GetAdvById(3)) << empty;
  }
}

// A weighted draw answers an entry every time, about as often as its weight says; one of weight 0 is never drawn.
TEST(AdvDynamicLibrary, DrawsEachAdvertByItsWeight) {
  AdvDynamicLibrary adverts;
  EXPECT_FALSE(adverts.GetRandomAdvertisementByWeight());
  adverts.RenewAdvertisements(R"({"response": {"data": {"ads": [
    {"mediator": {"id": 1, "weight": 1}}, {"mediator": {"id": 2, "weight": 0}}, {"mediator": {"id": 3, "weight": 3}}]}}})");
  EngineRandom::Seed(7);
  std::map<int, int> drawn;
  for (int draw = 0; draw < 400; ++draw) {
    const AdvPtr advert = adverts.GetRandomAdvertisementByWeight();
    ASSERT_TRUE(advert);
    ++drawn[advert->MediatorId];
  }
  EXPECT_FALSE(drawn.contains(2));
  EXPECT_GT(drawn[1], 50);
  EXPECT_GT(drawn[3], 2 * drawn[1]);
}
