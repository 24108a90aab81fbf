#include "app/settings/SettingsManager.h"
#include "engine/input/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Label.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "level/records/Drops.h"
#include "levelscene/LevelScene.h"
#include "levelscene/boosts/BoostItemController.h"
#include "levelscene/windows/BoostWindows.h"
#include "player/UserData.h"
#include "shop/currency/CurrencyLibrary.h"
#include "support/Fixtures.h"
#include "ui/windows/WindowsManager.h"

// The windows that sell a boost in a level and show a reward, on level 2 without a board.
class BoostWindows : public GameTest {
protected:
  void SetUp() override {
    GameTest::SetUp();
    Do("network off");
    // A sample finishes starting the game and loads level 2; its window goes again at once.
    Do("show ShowAbortLevel\ntap Stay\nwait 1");
  }

  static BoostItemController& Button(int boostId) {
    auto& button = Node::Create("Boost").Add<BoostItemController>();
    button.Load(BoostLibrary::instance->GetItem(boostId), {});
    return button;
  }
  static void SetCoins(int coins) {
    PlayerMoneyData& money = UserData::instance().money;
    money.AddCount(CurrencyLibrary::kCoinName, coins - money.coins());
  }
  static int Boosts(int id) { return UserData::instance().boosts.GetValue(id); }
};

TEST_F(BoostWindows, TheExactPriceBuysTheBoostAndLeavesNoCoins) {
  SetCoins(50);
  const int before = Boosts(BoostLibrary::ID_MAGIC_WAND);
  const int spent = LevelScene::LevelSpent();
  WindowsManager::instance->ShowAskBoost(&Button(BoostLibrary::ID_MAGIC_WAND));
  Do(R"(wait 1
        expect /windows ["AskBoostWindowController"]
        expect /texts has "50")");
  // The offer holds one wand.
  EXPECT_EQ(Scene::Find<AskBoostWindowController>()->node().Child("Boost/Count").Get<Label>().text(), "1");
  Do(R"(tap BuyPanel/Buy
        wait 1
        expect /windows [])");
  EXPECT_EQ(UserData::instance().money.coins(), 0);
  EXPECT_EQ(Boosts(BoostLibrary::ID_MAGIC_WAND), before + 1);
  EXPECT_EQ(LevelScene::LevelSpent(), spent + 50);
}

TEST_F(BoostWindows, TooFewCoinsOfflineSaySoAndKeepTheWindow) {
  SetCoins(10);
  WindowsManager::instance->ShowAskBoost(&Button(BoostLibrary::ID_MAGIC_WAND));
  Do(R"(wait 1
        tap BuyPanel/Buy
        wait 1
        expect /windows ["AskBoostWindowController","AlertWindowController"])");
  EXPECT_EQ(UserData::instance().money.coins(), 10);
}

TEST_F(BoostWindows, ABoostThatNoOfferSellsGetsNoWindow) {
  Tolerate("No offer sells");
  WindowsManager::instance->ShowAskBoost(&Button(BoostLibrary::ID_ADDITIONAL_TURNS_AFTER_LOSE));
  Do("wait 1\nexpect /windows []");
}

// The boosts tutorial makes the first purchase free by replacing the buy button's handler as soon as the window is
// there. A signed-in player's window then still waits for the friend lists, and must not bind the real purchase
// again when they arrive.
TEST_F(BoostWindows, AHandlerThatReplacesTheBuyButtonsStaysAfterTheFriendsArrive) {
  Tolerate("");  // The sandbox's server does not know this player.
  Do("network on\nwait 0.1");
  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::platform, "vk");
  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::isSynchronized, "true");
  SetCoins(500);
  Do("next login success");
  WindowsManager::instance->ShowAskBoost(&Button(BoostLibrary::ID_MAGIC_WAND));
  const auto window = Scene::Find<AskBoostWindowController>();
  ASSERT_TRUE(window);
  // The window waits for the friends, and its buttons already work.
  EXPECT_EQ(State("/busy"), Json(true));
  Collider& buy = window->BuyButton()->Get<Collider>();
  EXPECT_TRUE(buy.HasListeners());
  bool freePurchase = false;
  buy.onClick.Clear();
  buy.onClick.Add(window.get(), [&] { freePurchase = true; });
  Do(R"(wait 5
        expect /busy false
        tap BuyPanel/Buy
        wait 1)");
  EXPECT_TRUE(freePurchase);
  EXPECT_EQ(UserData::instance().money.coins(), 500);
}

TEST_F(BoostWindows, TheConfirmationRunsOnlyItsOwnCallbackAndFillsTheOtherLayoutAfterATurn) {
  int confirmed = 0, cancelled = 0;
  SetCoins(120);
  WindowsManager::instance->ShowWindowBoostBuy(BoostLibrary::ID_MAGIC_WAND, [&] { ++confirmed; }, [&] { ++cancelled; });
  Do(R"(wait 1
        expect /texts has "Magic Wand"
        size 720x1280
        wait 1
        expect /texts has "Magic Wand"
        expect /texts has "120"
        tap Portrait/Buy
        wait 1
        expect /windows [])");
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(UserData::instance().money.coins(), 120);
}

TEST_F(BoostWindows, AReceivedRewardShowsItsTilesInOrderOnceOpenAndConfirmsBeforeClosing) {
  const Drops reward(Json::Parse(R"({"currency": 100, "boost": [{"id": 2, "count": 1}, {"id": 11, "count": 3}]})"));
  std::vector<std::string> seen;
  WindowsManager::instance->ShowBonusReceived(reward, [&] {
    seen = {"confirmed"};
    if (const auto window = Scene::Find<WindowController>()) seen.push_back(window->IsClosing() ? "closing" : "open");
  });
  Do(R"(expect /texts lacks "100"
        wait 1)");
  const Json::Items texts = State("/texts").items();
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(Json::Array(Json::Items(texts.end() - 5, texts.end())),
            Json::Parse(R"(["Your reward","100","1","3","OK"])"));
  Do(R"(tap Ok
        wait 1
        expect /windows [])");
  EXPECT_EQ(seen, (std::vector<std::string>{"confirmed", "open"}));
}

// Once a friend has given a boost in this level, nobody is offered again and the window shrinks to the purchase.
TEST_F(BoostWindows, AfterAFriendHasGivenABoostTheWindowOffersOnlyThePurchase) {
  LevelScene::levelData()->boostAsked = true;
  WindowsManager::instance->ShowAskBoost(&Button(BoostLibrary::ID_MAGIC_WAND));
  Do("wait 1\nexpect /windows [\"AskBoostWindowController\"]\nexpect /texts lacks \"Ask\"");
  const Node& window = Scene::Find<AskBoostWindowController>()->node();
  EXPECT_FALSE(window.Child("AskPanel").IsActive());
  EXPECT_EQ(window.Child("Frame/Background").Get<Sprite>().size.y, 360);
}
