/*
 * Plays the window that offers lives to a player who is short of them: buying the missing ones
 * with coins, going on to the bank without enough coins, or watching an advert for one. Open sets
 * the lives and brings the window up; scripted taps then press its buttons, and the tests read the
 * lives, the coins and the list of open windows.
 */
#include "PlayerTest.h"
#include "app/util/QVExtension.h"
#include "engine/sprites/Sprite.h"
#include "level/catalogs/BoostLibrary.h"
#include "player/analytics/LogTable.h"
#include "shop/adverts/AdvertisementManager.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowsManager.h"

class NoLivesWindow : public TitleTest {
protected:
  void Open(int lives) {
    PlayerLifeData& life = UserData::instance().life;
    // ChangeCount takes a difference, so Open(2) from full lives passes -3. Leaving full lives
    // also starts a new period, which keeps a life from coming back during the test.
    life.ChangeCount(lives - life.count);
    WindowsManager::instance->ShowNoLives();
    Do("until /windows [\"NoLivesWindowController\"]\nwait 1");
  }
};

TEST_F(NoLivesWindow, SellsTheMissingLivesInOneStep) {
  UserData& user = UserData::instance();
  // With 2 of 5 lives three are missing, so the window has to offer the purchase of three. Its
  // price is read from the catalog and reused for the button text, the coins and the log.
  const BoostPtr threeLives = BoostLibrary::instance->GetLivePurchase(3);
  ASSERT_EQ(threeLives->id, BoostLibrary::ID_ADD_THREE_LIFE);
  const int price = threeLives->price.count(), coins = user.money.coins();
  ASSERT_GE(coins, price);
  Open(2);
  const Node& window = WindowsManager::instance->OpenedWindows().back()->node();
  EXPECT_EQ(window.Child("Buy/Picture").Get<Sprite>().spriteName(), "boost_lives_3");
  Do(fmt::format(R"(expect /texts has "2/5"
                    expect /texts has "+3 lives"
                    expect /texts has "Buy {}"
                    tap BuyButton
                    until /windows [])",
                 price));
  EXPECT_EQ(user.life.count, 5);
  EXPECT_EQ(user.money.coins(), coins - price);
  // The purchase has to be the newest row of the log. Its numbers are stored there as text.
  const Json& row = LogTable::jarr.back();
  EXPECT_EQ(row["table"], Json("log_transaction_buy"));
  EXPECT_EQ(row["object_type"], Json("Market"));
  EXPECT_EQ(row["object_id"], Json(std::to_string(threeLives->id)));
  EXPECT_EQ(row["amount"], Json(std::to_string(price)));

  // With five lives the same call opens no window and shows a message instead.
  WindowsManager::instance->ShowNoLives();
  Do("wait 1");
  EXPECT_THAT(State("/windows").items(), testing::Not(testing::Contains(Json("NoLivesWindowController"))));
  Do("expect /texts has \"Lives are full\"");
}

// Lives that came back while the window was open are not paid for.
TEST_F(NoLivesWindow, ChargesOnlyForWhatIsMissingAtThePress) {
  UserData& user = UserData::instance();
  Open(4);
  // The window opens at 4 lives. Together with the 10 seconds below, the period is then 1805
  // seconds old, past its 1800, so the life is due at the press and the purchase finds nothing
  // missing.
  user.life.lastAutoIncrementTime = QVExtension::GetTimestamp() - 1795;
  const int coins = user.money.coins();
  user.life.lastAutoIncrementTime -= 10;  // The clock's own tick is a second late.
  Do("tap BuyButton\nuntil /windows []");
  EXPECT_EQ(user.life.count, 5);
  EXPECT_EQ(user.money.coins(), coins);
}

TEST_F(NoLivesWindow, WithoutTheCoinsOpensTheBankInstead) {
  UserData& user = UserData::instance();
  // Taking away the purse's own balance leaves exactly 0.
  user.money.AddCount(CurrencyLibrary::kCoinName, -user.money.coins());
  Open(0);
  Do("tap BuyButton\nwait 1");
  EXPECT_EQ(user.life.count, 0);
  EXPECT_EQ(user.money.coins(), 0);
  EXPECT_THAT(State("/windows").items(), testing::Not(testing::Contains(Json("NoLivesWindowController"))));
}

// The advert pays one life, however many are missing; a failed one says so and offers the window again.
TEST_F(NoLivesWindow, AnAdvertGivesOneLife) {
  UserData& user = UserData::instance();
  Open(1);
  // The failed advert leads to an alert, and its Ok button back to the same window with the count
  // still at 1. The second advert then pays one life, not the four that are missing.
  Do(R"(next advert failure
        tap VideoButton
        until /windows ["AlertWindowController"]
        until /busy false
        wait 1
        tap WindowAlert/Ok
        until /windows ["NoLivesWindowController"])");
  EXPECT_EQ(user.life.count, 1);

  Do("next advert success\ntap VideoButton\nuntil /windows []");
  EXPECT_EQ(user.life.count, 2);
}

// Without an advert to show, the buy option stands alone in the middle.
TEST_F(NoLivesWindow, WithoutAnAdvertOnlyTheBuyOptionShows) {
  // Opens the window, notes whether "Ask" is active and where "Buy" stands, and closes it again.
  // Both are copied out before the closing, so no reference to the window is used later.
  const auto options = [this](int lives) {
    Open(lives);
    const Node& window = WindowsManager::instance->OpenedWindows().back()->node();
    const std::pair<bool, float> shown{window.FindChild("Ask")->IsActive(), window.FindChild("Buy")->position.x};
    WindowsManager::instance->CloseAllOpened();
    Do("until /windows []");
    return shown;
  };
  // Both openings use three lives, so the advert is what differs between them. Without it "Ask" is
  // off and "Buy" stands 130 further left.
  const auto [askWithAdvert, buyWithAdvert] = options(3);
  EXPECT_TRUE(askWithAdvert);
  AdvertisementManager::Instance().SetNullAdvertisement();
  const auto [askWithout, buyWithout] = options(3);
  EXPECT_FALSE(askWithout);
  EXPECT_FLOAT_EQ(buyWithout, buyWithAdvert - 130);
}
