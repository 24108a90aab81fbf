#pragma once

#include <map>

#include "app/scenes/BaseScene.h"

struct BoostLibItem;
struct MarketLibItem;

// The controller of a market that fills a scene. The game shows the market as a window instead.
class MarketScene : public BaseScene {};

// Keeps a clip for each of the market's goods, hidden until it is asked for.
class MarketContent {
public:
  MarketContent();

  // Shown, for the caller to place; none for an id without a clip.
  Ref<Node> GetClip(const MarketLibItem& offer);
  Ref<Node> GetClip(const BoostLibItem& boost);
  void HideAll();

private:
  Ref<Node> Take(int id);

  std::map<int, Ref<Node>> clips;
};
