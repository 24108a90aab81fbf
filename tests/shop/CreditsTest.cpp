#include <functional>

#include "app/catalogs/Controls.h"
#include "map/daily/DailyBonus.h"
#include "player/PlayerTest.h"
#include "shop/offers/SupersaleManager.h"
#include "shop/store/BankLibrary.h"
#include "shop/store/IAPManager.h"

namespace {

int StoredCoins() { return Json::Parse(Prefs().Get("local_0")).Path("money/currency").AsInt(); }

}  // namespace

// A payment that the store hands over while the profile is not the stored one, as before the save has been read, is
// credited once it has been read; the store hears that it is complete only when its coins are on the disk.
TEST_F(OfflineTitle, APaymentWaitsUntilItsCoinsCanBeSaved) {
  Prefs().Set("local_0", FixedSave());
  const int stored = StoredCoins();
  UserData& user = UserData::instance();
  user.Init();
  const PackPtr pack = BankLibrary::instance->GetMinimal();
  const Purchase purchase{pack->identifier, "early-1"};

  EXPECT_EQ(IAPManager::Instance().ProcessPurchase(purchase), PurchaseProcessing::Pending);
  EXPECT_FALSE(UserData::WasCredited("early-1"));
  Do("wait 3");
  EXPECT_EQ(StoredCoins(), stored) << "nothing is credited to a profile that cannot be saved";
  EXPECT_FALSE(UserData::WasCredited("early-1"));

  user.LoadFromSave(false);
  Do("wait 3");
  EXPECT_EQ(StoredCoins(), stored + pack->amount);
  EXPECT_TRUE(UserData::WasCredited("early-1"));
  Do(fmt::format(
      R"(journal {{"service": "store", "call": "completed", "args": {{"product": "{}", "transaction": "{}"}}}})",
      pack->identifier, purchase.transactionId));
}

// Coins that are given outside the rewards' shared path are still there at the next start when no level has been won.
TEST_F(OfflineTitle, CoinsGivenBeforeTheFirstWinAreSaved) {
  struct Credit {
    const char* name;
    std::function<int()> give;  // Answers the coins it gave.
  };
  const Credit credits[] = {
      {"partner app",
       [] {
         SupersaleManager& sale = SupersaleManager::Instance();
         sale.GiveReward();
         return sale.RewardValue;
       }},
      {"daily task",
       [] {
         DailyBonus& daily = DailyBonus::Instance();
         daily.SetCurrentDayNumber(1);
         daily.dayTaskList = {{.levelId = 1, .attempts = 0, .day = 1}};
         daily.currentTaskNumber = 0;
         daily.GiveTaskReward();
         return Controls::instance->dailyQuestDrop.GetCurrency2Count();
       }},
  };
  UserData& user = UserData::instance();
  for (const Credit& credit : credits) {
    Prefs().Delete("local_0");
    user.Init();
    const int before = user.money.coins();
    const int given = credit.give();
    ASSERT_GT(given, 0) << credit.name;
    if (!Prefs().Has("local_0")) {
      ADD_FAILURE() << credit.name << ": nothing was saved";
      continue;
    }
    EXPECT_EQ(StoredCoins(), before + given) << credit.name;
  }
}
