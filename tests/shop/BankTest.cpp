#include <gmock/gmock.h>

#include "base/Record.h"
#include "shop/bank/BankRows.h"
#include "shop/bank/WindowBankController.h"
#include "shop/store/BankLibrary.h"

using testing::ElementsAre;

// The crossed-out amount is what the base pack's rate would give; both prices are rounded half to even first, and a
// base that rounds to nothing compares with nothing.
TEST(BankRow, ComparesAtTheBasePacksRate) {
  struct Case {
    float basePrice, price;
    int comparison;
  };
  const Case cases[] = {{29.9f, 149.5f, 500}, {29.9f, 74.5f, 246}, {29.9f, 30.5f, 100}, {0.4f, 9.99f, 0}};
  for (const Case& c : cases) {
    BankLibItem base, pack;
    base.amount = 100;
    base.price = c.basePrice;
    pack.price = c.price;
    EXPECT_EQ(BankItemController::ComparisonAmount(pack, base), c.comparison) << c.basePrice << " " << c.price;
  }
}

// Rows go by their store names as words sort, whatever the amounts and the catalog's order.
TEST(BankRow, ListsPacksInTheOrderOfWords) {
  BankLibrary::instance = FromJson<std::shared_ptr<BankLibrary>>(Json::Parse(R"({"items": [
    {"id": 1, "identifier": "pack_b", "amount": 100}, {"id": 2, "identifier": "Pack_c", "amount": 50},
    {"id": 3, "identifier": "pack_a", "amount": 900}, {"id": 4, "identifier": "pack-d", "amount": 10}]})"));
  EXPECT_THAT(WindowBankController::GetSortedStoreSpecificIdsList(),
              ElementsAre("pack_a", "pack_b", "Pack_c", "pack-d"));
  BankLibrary::instance = nullptr;
}
