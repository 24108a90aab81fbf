/*
 * Copies a card for each offer that qualifies and moves the cards along x as a ring. A drag shifts
 * them all and wraps those beyond half the ring to its other end. While nothing touches the
 * screen, each frame eases them towards whole multiples of the spacing and notes which one is in
 * the middle. The other layout's panel takes up its position from that shared index.
 */
#include "shop/market/MarketPanel.h"

#include <cmath>

#include "base/Lists.h"
#include "engine/Screen.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Templates.h"
#include "shop/market/WindowMarketController.h"

REGISTER_COMPONENT(MarketPanel);

void MarketPanel::Fields(FieldList& fields) { fields("windowMarket", windowMarket)("distanceWindow", distanceWindow); }

std::vector<Ref<WindowMarketController>> MarketPanel::LoadWindows(int boostId) {
  Collider& touchArea = node().Get<Collider>();
  touchArea.size = Vec2(Screen::kLongSide * 2);  // Covers the screen either way up, wherever the ring lies.
  touchArea.onDrag.Add(this, &MarketPanel::Drag);

  for (const MarketItemPtr& offer : MarketLibrary::instance->items) {
    if (!offer->IsCard()) continue;
    // The count before the card is added is the index it will get. If no card matches, the index
    // from the last visit stands.
    if (boostId != 0 && offer->SoleBoost() == boostId) currentWindow = Count(cards);
    Node& card = Instantiate(windowMarket->node(), &node());
    card.name = fmt::format("Card{}", offer->id);
    card.SetActive(true);
    cards.emplace_back(card.Get<WindowMarketController>())->Load(offer, Bind(this, &MarketPanel::UpdateInfo));
  }
  UpdatePositionWindow();
  return cards;
}

void MarketPanel::UpdatePositionWindow() {
  for (int i = 0; i < Count(cards); ++i) {
    // With five cards 600 apart, the third current and the original at 0, the cards go to -1200,
    // -600, 0, 600 and 1200.
    const float x = windowMarket->node().position.x + distanceWindow * static_cast<float>(i - currentWindow);
    cards[i]->node().position = {x, 0, 0};
  }
  Drag({1, 0});  // Wraps the far cards round, and sets the settling going.
}

void MarketPanel::Drag(Vec2 delta) {
  const float ring = distanceWindow * static_cast<float>(Count(cards));
  for (const auto& card : cards) {
    float& x = card->node().position.x;
    x += delta.x;
    // Five cards 600 apart make a ring of 3000, so a card pushed to 1600 reappears at -1400, still
    // in step with its neighbours.
    if (std::abs(x) > ring / 2) x -= std::copysign(ring, x);
  }
}

void MarketPanel::OnFrame() {
  constexpr float kSettling = 0.1f;
  if (!Input::touches().empty() || cards.empty()) return;
  // The first card can speak for all, as they stay whole spacings apart. Rounding ends the easing,
  // which covers only a tenth of the remaining way each frame.
  if (std::fmod(std::rint(std::abs(cards.front()->node().position.x)), distanceWindow) == 0) return;
  currentWindow = -1;
  for (int i = 0; i < Count(cards); ++i) {
    float& x = cards[i]->node().position.x;
    if (currentWindow < 0 && std::abs(x) < distanceWindow / 2) currentWindow = i;
    // At a spacing of 600, a card at 200 aims for 0 and moves to 180, while one at 400 aims for
    // 600 and moves to 420.
    x = Lerp(x, std::rint(x / distanceWindow) * distanceWindow, kSettling);
  }
}

void MarketPanel::UpdateInfo() {
  for (const auto& card : cards) {
    // ShowOwned reads the offer's first boost, so offers without one must be passed over; packs of
    // several show no such number.
    if (card->market->SoleBoost() != 0) card->ShowOwned();
  }
}
