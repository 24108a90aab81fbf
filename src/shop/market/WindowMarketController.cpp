/*
 * Fills one market card and carries out its purchases. Load picks the boost or the pack side by
 * whether the offer has a description, sets icons and prices, and ties a purchase to each button.
 * If the balance falls short, the player is offered more coins and nothing is bought. Otherwise
 * the purchase is logged, paid, granted and reported to the callback, in that order. The price
 * shown and the price charged come from the same function, so they agree.
 */
#include "shop/market/WindowMarketController.h"

#include "app/audio/AudioManager.h"
#include "app/diagnostics/DebugLogger.h"
#include "engine/input/Collider.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Label.h"
#include "level/catalogs/BoostLibrary.h"
#include "levelscene/LevelScene.h"
#include "player/UserData.h"
#include "player/analytics/LogTable.h"
#include "shop/currency/Coins.h"
#include "shop/marketing/FacebookEventManager.h"

REGISTER_COMPONENT(WindowMarketController);

namespace {

constexpr int kCellsPerLine = 4;

// The sprite's name is built from the boost's id, so boost 5 needs a sprite called item_market_5.
std::string IconOf(const BoostDropItem& boost) { return fmt::format("item_market_{}", boost.libItem); }

void ShowNumber(Label& label, int number) { label.SetText(std::to_string(number)); }

}  // namespace

void WindowMarketController::Fields(FieldList& fields) {
  fields("packPanel", packPanel)("boostPanel", boostPanel)("iconBoost", iconBoost)("iconPack", iconPack);
  fields("marketWindowTitle", marketWindowTitle)("yourItems", yourItems)("descItems", descItems);
  fields("buyPack", buyPack)("packPrice", packPrice)("packItem", packItem)("pack", pack)("gridPack", gridPack);
  fields("iconX1", x1.icon)("iconX5", x5.icon)("iconX10", x10.icon);
  fields("boostCountX1", x1.boostCount)("boostCountX5", x5.boostCount)("boostCountX10", x10.boostCount);
  fields("buyBtnX1", x1.buyBtn)("buyBtnX5", x5.buyBtn)("buyBtnX10", x10.buyBtn);
  fields("priceX1", x1.price)("priceX5", x5.price)("priceX10", x10.price);
  fields("discountX5", x5.discount)("discountX10", x10.discount);
}

void WindowMarketController::OnFirstFrame() { DebugLogger::StartTracking(DebugLogger::MarketZone); }

void WindowMarketController::OnDestroy() { DebugLogger::FinishTracking(DebugLogger::MarketZone); }

void WindowMarketController::Load(MarketItemPtr item, Action onBought) {
  // The offer is stored first, because both loading paths and later purchases read it from here.
  market = std::move(item);
  userBoost = std::move(onBought);
  marketWindowTitle->SetKey(market->title);
  boostPanel->SetActive(!market->IsPack());
  packPanel->SetActive(market->IsPack());
  market->IsPack() ? LoadPack() : LoadBoost();
}

void WindowMarketController::LoadBoost() {
  // This needs an offer with at least one boost. IsCard demands that of offers with a description,
  // and the panel makes cards only from offers that pass it.
  const BoostDropItem& boost = market->drops.GetBoostItems().front();
  descItems->SetKey(market->description);
  iconBoost->SetSprite(IconOf(boost));
  for (const Bundle* bundle : {&x1, &x5, &x10}) LoadBundle(*bundle, boost);
  ShowOwned();
}

void WindowMarketController::LoadBundle(const Bundle& bundle, const BoostDropItem& boost) {
  const int units = bundle.units;
  bundle.icon->SetSprite(IconOf(boost));
  // If one unit holds 2 boosts, the bundle of 5 shows 10.
  ShowNumber(*bundle.boostCount, boost.count * units);
  ShowNumber(*bundle.price, PriceOf(units));
  // This is what the units would cost singly, not the saving: at 30 for one and 25 apiece in a
  // bundle, the bundle of 5 shows 150 here and 125 as its price.
  if (bundle.discount) ShowNumber(*bundle.discount, market->price.count() * units);
  // The handler takes its own copy of the number of units, since the local is gone by the time of
  // a click.
  bundle.buyBtn->Get<Collider>().onClick.Add(this, [this, units] { Buy(fmt::format("OnClickBuyX{}", units), units); });
}

void WindowMarketController::ShowOwned() {
  ShowNumber(*yourItems, UserData::instance().boosts.GetValue(market->drops.GetBoostItems().front().libItem));
}

void WindowMarketController::LoadPack() {
  buyPack->Get<Collider>().onClick.Add(this, [this] { Buy("OnClickBuyPack", 1); });
  // A pack that came with a catalog update may have no picture yet, and keeps the card's.
  if (const std::string icon = fmt::format("item_market_0{}", market->id); Sprites::Find(icon))
    iconPack->SetSprite(icon);
  ShowNumber(*packPrice, PriceOf(1));
  // A pack may grant something other than boosts, and then the grid of contents is not made.
  if (!market->drops.GetBoostItems().empty()) ShowPackContents();
}

void WindowMarketController::ShowPackContents() {
  pack->SetActive(true);
  Node& grid = Instantiate(*gridPack, pack);
  // The copy is made from an inactive original, so it has to be switched on, as does each cell
  // below.
  grid.SetActive(true);
  Node &line1 = grid.Child("line1"), &line2 = grid.Child("line2");
  for (const BoostDropItem& boost : market->drops.GetBoostItems()) {
    // Cells fill line1 first and then line2. If both start empty, six boosts are laid out as four
    // and two, and from ten only the first eight are shown.
    Node& line = line1.childCount() < kCellsPerLine ? line1 : line2;
    // A boost left out here takes up no cell, so the next one moves into its place.
    if (boost.libItem == BoostLibrary::ID_MAGIC_WAVE || line.childCount() == kCellsPerLine) continue;
    Node& cell = Instantiate(*packItem, &line);
    cell.Child("icon").Get<Sprite>().SetSprite(IconOf(boost));
    ShowNumber(cell.Child("count").Get<Label>(), boost.count);
    cell.SetActive(true);
  }
}

int WindowMarketController::PriceOf(int units) const {
  // The action price holds for every unit of a bundle, the first included, and the plain price
  // only for a single unit.
  return units == 1 ? market->price.count() : market->actionPrice.count() * units;
}

// The profile is not saved here: until it is, the coins and the boosts stand or fall together.
void WindowMarketController::Buy(const std::string& traceStep, int units) {
  DebugLogger::StepTracking(DebugLogger::MarketZone, traceStep);
  const int amount = PriceOf(units);
  // A balance equal to the price is enough. The way out comes before the logging, so a purchase
  // that fails for want of coins leaves no entry.
  if (UserData::instance().money.coins() < amount) return Coins::OfferMore();

  UserData& player = UserData::instance();
  LogTable::AddTransactionBuy(player.levelStatistics.currentLevel, LogTable::TransactionType::MARKET, market->id,
                              amount);
  FacebookEventManager::LogMoneySpent(LogTable::TransactionType::MARKET, market->id, static_cast<float>(amount));
  Coins::Add(-amount);
  // The drops describe one unit, so they are applied once for each: 5 units of 2 boosts grant 10,
  // the number on the bundle's label.
  for (int i = 0; i < units; ++i) player.ApplyDrops(market->drops);
  // The amount is added to what was spent before, so several purchases add up.
  LevelScene::SetLevelSpent(LevelScene::LevelSpent() + amount);
  AudioManager::instance->Play("buy");
  // This comes after the boosts are granted, because the panel's callback rereads the owned
  // numbers from the profile.
  Call(userBoost);
}
