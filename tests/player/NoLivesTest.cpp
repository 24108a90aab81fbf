#include "PlayerTest.h"
#include "app/util/QVExtension.h"
#include "level/catalogs/BoostLibrary.h"
#include "player/analytics/LogTable.h"
#include "ui/windows/WindowsManager.h"

class NoLivesWindow : public TitleTest {
protected:
  void Open(int lives) {
    PlayerLifeData& life = UserData::instance().life;
    life.ChangeCount(lives - life.count);
    WindowsManager::instance->ShowNoLives();
    Do("until /windows [\"NoLivesWindowController\"]\nwait 1");
  }
};

TEST_F(NoLivesWindow, SellsTheMissingLivesInOneStep) {
  UserData& user = UserData::instance();
  const BoostPtr threeLives = BoostLibrary::instance->GetLivePurchase(3);
  ASSERT_EQ(threeLives->id, BoostLibrary::ID_ADD_THREE_LIFE);
  const int price = threeLives->price.count(), coins = user.money.coins();
  ASSERT_GE(coins, price);
  Open(2);
  Do(fmt::format(R"(expect /texts has "2/5"
                    expect /texts has "+3 lives"
                    expect /texts has "Buy {}"
                    tap BuyButton
                    until /windows [])",
                 price));
  EXPECT_EQ(user.life.count, 5);
  EXPECT_EQ(user.money.coins(), coins - price);
  const Json& row = LogTable::jarr.back();
  EXPECT_EQ(row["table"], Json("log_transaction_buy"));
  EXPECT_EQ(row["object_type"], Json("Market"));
  EXPECT_EQ(row["object_id"], Json(std::to_string(threeLives->id)));
  EXPECT_EQ(row["amount"], Json(std::to_string(price)));

  WindowsManager::instance->ShowNoLives();
  Do("wait 1");
  EXPECT_THAT(State("/windows").items(), testing::Not(testing::Contains(Json("NoLivesWindowController"))));
  Do("expect /texts has \"Lives are full\"");
}

// Lives that came back while the window was open are not paid for.
TEST_F(NoLivesWindow, ChargesOnlyForWhatIsMissingAtThePress) {
  UserData& user = UserData::instance();
  Open(4);
  user.life.lastAutoIncrementTime = QVExtension::GetTimestamp() - 1795;
  const int coins = user.money.coins();
  user.life.lastAutoIncrementTime -= 10;  // The clock's own tick is a second late.
  Do("tap BuyButton\nuntil /windows []");
  EXPECT_EQ(user.life.count, 5);
  EXPECT_EQ(user.money.coins(), coins);
}

TEST_F(NoLivesWindow, WithoutTheCoinsOpensTheBankInstead) {
  UserData& user = UserData::instance();
  user.money.AddCount(CurrencyLibrary::kCoinName, -user.money.coins());
  Open(0);
  Do("tap BuyButton\nwait 1");
  EXPECT_EQ(user.life.count, 0);
  EXPECT_EQ(user.money.coins(), 0);
  EXPECT_THAT(State("/windows").items(), testing::Not(testing::Contains(Json("NoLivesWindowController"))));
}
