/*
 * Offers a player who is short of lives two ways to get more: buying the missing ones for coins or
 * watching an advert. The offer in `boostItem` follows the life count, as each change of lives
 * runs ShowLives and with it LoadMarketItem. A purchase is repriced, logged and paid before the
 * lives are granted, because granting them changes the offer. Also holds the check that a level
 * start makes for a life.
 */
#include "player/views/NoLivesWindowController.h"

#include "app/audio/AudioManager.h"
#include "app/diagnostics/DebugLogger.h"
#include "app/native/NetworkChecker.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "app/texts/LocaleManager.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/input/Collider.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "level/catalogs/BoostLibrary.h"
#include "player/UserData.h"
#include "player/analytics/LogTable.h"
#include "player/views/ProfilePanels.h"
#include "shop/adverts/AdvertisementManager.h"
#include "shop/currency/Coins.h"
#include "shop/marketing/FacebookEventManager.h"
#include "ui/windows/Alerts.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(NoLivesWindowController);

namespace {

constexpr float kShiftToMiddle = -130;

void TracePress(const char* handler, const Node& button, bool isPressed) {
  DebugLogger::StepTracking(DebugLogger::LivesZone,
                            fmt::format("{} btn {} press {}", handler, button.name, isPressed ? "True" : "False"));
}

}  // namespace

// Full lives bring an alert instead, as there would be nothing to sell.
void WindowsManager::ShowNoLives() {
  if (UserData::instance().life.isFull()) {
    ShowAlert(TextOf("live-full-alert-title"), TextOf("live-full-alert-msg"), true);
  } else {
    CreateAndLoad<NoLivesWindowController>("Windows/WindowNoLives");
  }
}

// Callers must not start the level on false; by then the window and the sound have been dealt
// with. One life is enough to pass, and the check does not spend it.
bool WindowsManager::TestLifeToPlay(Node& source) {
  if (UserData::instance().life.count > 0) return true;
  ShowNoLives();
  AudioManager::instance->Play("end_energy", false, &source);
  return false;
}

void NoLivesWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("closeBtn", closeBtn)("buyBtn", buyBtn)("askBtn", askBtn);
  fields("buyLabel", buyLabel)("buyCountLabel", buyCountLabel)("livesCountLabel", livesCountLabel);
}

void NoLivesWindowController::OnFirstFrame() {
  // Opened before ShowLives runs, since LoadMarketItem already records a step in this zone.
  DebugLogger::StartTracking(DebugLogger::LivesZone);
  WindowController::OnFirstFrame();
  closeBtn->Get<Collider>().onPress.Add(this, &NoLivesWindowController::OnCloseClick);
  buyBtn->Get<Collider>().onPress.Add(this, &NoLivesWindowController::OnBuyClick);
  // The Ask button plays an advert for a life; it does not write to friends.
  askBtn->Get<Collider>().onPress.Add(this, &NoLivesWindowController::OnVideoClick);
  ShowLives();
  // Lives can return while the window is open, and this keeps the count and the price in step with
  // them.
  UserData::instance().life.onLifesChange.Add(this, &NoLivesWindowController::ShowLives);
  if (!AdvertisementManager::Instance().CheckReadyFlag()) HideAdvertOption();
}

void NoLivesWindowController::OnDestroy() { DebugLogger::FinishTracking(DebugLogger::LivesZone); }

void NoLivesWindowController::ShowLives() {
  livesCountLabel->SetText(LifesPanelController::LivesText());
  LoadMarketItem();
}

// Sells exactly the lives that are missing: with a maximum of 5 and 2 left, it looks up the
// purchase for 3 and shows the picture boost_lives_3.
void NoLivesWindowController::LoadMarketItem() {
  DebugLogger::StepTracking(DebugLogger::LivesZone, "LoadMarketItem");
  const PlayerLifeData& life = UserData::instance().life;
  const int missing = life.maxCount() - life.count;
  boostItem = BoostLibrary::instance->GetLivePurchase(missing);
  // With no purchase for that number, `boostItem` is null and the labels keep their last text, so
  // users of `boostItem` have to test it.
  if (!boostItem) return;
  buyCountLabel->SetText(
      Text::Replace(TextOf("window-no-lives-buy"), "{num}", std::to_string(boostItem->price.count())));
  buyLabel->SetText(LocaleManager::instance().GetItem("window-no-lives-plus", "{n}", missing));
  // The heart shows as many lives as are sold.
  if (const Ref<Node> picture = node().FindChild("Buy/Picture")) {
    picture->Get<Sprite>().SetSprite(fmt::format("boost_lives_{}", missing));
  }
}

void NoLivesWindowController::HideAdvertOption() {
  Log::Info("Advertisement not available");
  node().FindChild("Ask")->SetActive(false);
  // Moves Buy towards the place that Ask has left: an x of 200 becomes 70. The shift is relative,
  // so call this once per window.
  node().FindChild("Buy")->position.x += kShiftToMiddle;
}

void NoLivesWindowController::OnCloseClick(bool isPressed) {
  // The handler hears the release as well as the press, and acts on the press alone.
  if (isPressed) Close(false);
}

void NoLivesWindowController::OnBuyClick(bool isPressed) {
  TracePress("OnBuyClick", *buyBtn, isPressed);
  if (!isPressed) return;
  UserData& user = UserData::instance();
  // Lives may have come back since the window opened, and those are not charged for.
  user.life.CheckAutoIncrement();
  // If 3 lives were missing and one has just returned, this replaces the offer with the one for 2.
  // When nothing is left to sell, the window closes without a charge.
  LoadMarketItem();
  if (!boostItem) return Close(false);
  // Too few coins end the purchase before anything is logged or taken, and the player is offered
  // more coins.
  if (!user.money.TestCovers(boostItem->price)) {
    Close(false);
    return Coins::OfferMore();
  }
  const char* type = LogTable::TransactionType::MARKET;
  // Logging and payment both read `boostItem`, so they must come before OnReward, where the offer
  // changes.
  LogTable::AddTransactionBuy(user.levelStatistics.currentLevel, type, boostItem->id, boostItem->price.count());
  FacebookEventManager::LogMoneySpent(type, boostItem->id, static_cast<float>(boostItem->price.count()));
  user.money.SubtractMoney(boostItem->price);
  OnReward();
}

// Takes no money itself; OnBuyClick has done so. ApplyDrops can reach LoadMarketItem through
// onLifesChange, and the local pointer keeps the bought item alive meanwhile.
void NoLivesWindowController::OnReward() {
  const BoostPtr bought = boostItem;  // The new lives change `boostItem`.
  UserData::instance().ApplyDrops(bought->drops);
  Close(false);
}

void NoLivesWindowController::OnVideoClick(bool isPressed) {
  TracePress("OnVideoClick", *askBtn, isPressed);
  if (!isPressed) return;
  AdvertisementManager& adverts = AdvertisementManager::Instance();
  // Tested again here, because the advert may have stopped being ready since the window opened.
  if (!adverts.CheckReadyFlag()) return Log::Info("#@ShowAdvertisement fail");
  NetworkChecker::CheckConnection([&] {
    // Both outcomes are set before the advert starts, so that neither can arrive without a
    // handler.
    adverts.OnReward = Bind(this, &NoLivesWindowController::OnAdvReward);
    adverts.OnFiled = Bind(this, &NoLivesWindowController::OnAdFailed);
    adverts.ShowAdvertisement();
  });
}

void NoLivesWindowController::OnAdvReward() {
  // Grants the contents of the one-life purchase without charging its price. The library must hold
  // a purchase for 1, as the result is used without a test.
  UserData::instance().ApplyDrops(BoostLibrary::instance->GetLivePurchase(1)->drops);
  Close(false);
}

void NoLivesWindowController::OnAdFailed() {
  // Dismissing the alert goes through ShowNoLives, which checks the lives afresh: if they have
  // filled up meanwhile, the player sees that alert and not this window.
  Alerts::Show("error-orvex-ads-title", "error-orvex-ads", [] { WindowsManager::instance->ShowNoLives(); });
  Close(false);
}

void NoLivesWindowController::OnAskClick(bool isPressed) {
  if (!isPressed) return;
  SettingsManager::IsSynchronized() ? SceneManager::instance->ShowFriends()
                                    : WindowsManager::instance->ShowAuth(nullptr);
  Close(false);
}
