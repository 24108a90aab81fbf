#pragma once

#include "engine/scene/Node.h"

class WindowMarketController;

// The market's cards as a ring that the player swipes through. Let go, it settles with a card in the middle.
class MarketPanel : public Component {
public:
  // The index of the card in the middle. Both layouts share it, and it lasts from one visit to the next.
  static inline int currentWindow = 0;

  void Fields(FieldList& fields) override;

  // Makes the cards. The last one that sells the boost comes to the middle.
  std::vector<Ref<WindowMarketController>> LoadWindows(int boostId);
  void Drag(Vec2 delta);
  void UpdatePositionWindow();
  // Refreshes how many the player has of each boost.
  void UpdateInfo();

  float distanceWindow = 600;

protected:
  void OnFrame() override;

private:
  Ref<WindowMarketController> windowMarket;  // The inactive card that the others are copied from.
  std::vector<Ref<WindowMarketController>> cards;
};
