/*
 * Checks a keyed list that is filled from JSON pairs, keeps its order through changes and answers
 * a missing key with a null pointer or a default value.
 */
#include "base/Json.h"
#include "level/records/SerializeDictionary.h"
#include "support/Fixtures.h"

TEST(KeyedList, KeepsItsAuthoredOrderThroughChanges) {
  SerializeDictionary<std::string, int> prices;
  ReadJson(Json::Parse(R"({"list": [{"Key": "gold", "Value": 5}, {"Key": "coins", "Value": 90}]})"), prices);
  prices.Set("gems", 2);  // Before any look-up: the stored pairs are still found afterwards.
  EXPECT_EQ(prices.GetValue("gold"), 5);
  EXPECT_EQ(prices.GetValue("coins"), 90);

  // A key that is already there keeps its place and only takes the new value.
  prices.Set("gold", 7);
  EXPECT_EQ(prices.Keys(), (std::vector<std::string>{"gold", "coins", "gems"}));
  EXPECT_EQ(prices.Values(), (std::vector<int>{7, 90, 2}));
  ASSERT_NE(prices.ContainsKey("coins"), nullptr);
  EXPECT_EQ(prices.ContainsKey("coins")->Value, 90);

  prices.Remove("coins");
  // Removing a key that is not there changes nothing.
  prices.Remove("absent");
  EXPECT_EQ(prices.Keys(), (std::vector<std::string>{"gold", "gems"}));
  EXPECT_EQ(prices.GetValue("coins"), 0);
  // The pairs are read from under "list" but written as a bare array.
  EXPECT_EQ(ToJson(prices).Compact(), R"([{"Key":"gold","Value":7},{"Key":"gems","Value":2}])");
}

TEST(KeyedList, ThatWasNeverSetAnswersNothing) {
  const SerializeDictionary<int, int> counts;
  const SerializeDictionary<std::string, std::string> texts;
  EXPECT_EQ(counts.ContainsKey(3), nullptr);
  EXPECT_EQ(counts.GetValue(3), 0);
  EXPECT_TRUE(counts.Keys().empty());
  EXPECT_EQ(texts.GetValue("play"), "");
}
