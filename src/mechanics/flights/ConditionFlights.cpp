/*
 * Sends birds, nuts and runes from the board to their counters in the goals panel. A launch finds
 * the counter by the name of its icon node, creates the flyer under the interface's panel and
 * converts both ends of the way to that panel's space. A tween carries birds and nuts, while a
 * rune moves itself along a curve in OnPhysicsStep. Each flyer destroys its own node at the end,
 * and without a counter none is created.
 */
#include "mechanics/flights/ConditionFlights.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/Lists.h"
#include "board/PlayPanel.h"
#include "board/views/BoardSpace.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "level/grid/CellData.h"
#include "mechanics/goals/ConditionController.h"
#include "mechanics/goals/ConditionsPanelController.h"
#include "ui/BaseUI.h"

REGISTER_COMPONENT(ConditionBird);
REGISTER_COMPONENT(ConditionRune);

namespace {

constexpr int kScoreCounter = 0, kFirstGoalCounter = 1;

// The first counter with one of these icons, or else the one at `fallback` or the score's. None without a panel.
Ref<Node> FindCounter(const std::vector<std::string>& icons, int fallback) {
  // Counters are kept for each orientation, so the flight aims at the panel for the way the screen
  // is turned now.
  const auto panel = ConditionsPanelController::panel.find(Screen::orientation());
  if (panel == ConditionsPanelController::panel.end() || panel->second.empty() || !BaseUI::panelRune) return nullptr;
  const ConditionItemList& counters = panel->second;
  for (const auto& counter : counters) {
    if (Contains(icons, counter->item->node().name)) return counter->item->node();
  }
  // With three counters a fallback of 1 picks the second; with the score alone, 1 is out of range
  // and index 0 is taken. The check for an empty panel above makes index 0 valid.
  return counters[fallback < Count(counters) ? fallback : kScoreCounter]->item->node();
}

// Flights are measured in the space of the interface's panel.
Vec2 ToPanel(Vec2 screenPoint) { return NodeToScreen(*BaseUI::panelRune).Inverse().Apply(screenPoint); }

}  // namespace

void ConditionBird::Fields(FieldList& fields) { fields("icon", icon)("isNut", isNut); }

void ConditionBird::LaunchBird(int colorId, const Node& from) {
  constexpr int kAnyBirdIcon = 2;  // The icons of the six colours follow it.
  const auto iconName = [](int number) { return fmt::format("ico_condition_{:02}", number); };
  // Colour 3 looks for "ico_condition_02" or "ico_condition_05". The order of the counters decides
  // between them, not the order of this list.
  Launch("Sprites/Bird", fmt::format("bird_{}", colorId), from,
         {iconName(kAnyBirdIcon), iconName(kAnyBirdIcon + colorId)});
}

void ConditionBird::LaunchNut(const Node& from) { Launch("Mechanics/NutFly", "Nut", from, {"ico_nut"}); }

void ConditionBird::Launch(std::string_view flightTemplate, std::string name, const Node& from,
                           const std::vector<std::string>& icons) {
  const Ref<Node> counter = FindCounter(icons, kScoreCounter);
  if (!counter) return;
  Node& flyer = Instantiate(flightTemplate, BaseUI::panelRune);
  // The name has to be set before Fly, which builds the sprite's name from it.
  flyer.name = std::move(name);
  flyer.Get<ConditionBird>().Fly(ToPanel(ScreenPointOf(from)), ToPanel(ScreenPointOf(*counter)));
}

// Straight to just below the counter's centre, turned away from upright by the angle of the way.
void ConditionBird::Fly(Vec2 start, Vec2 end) {
  constexpr float kDelay = 0.1f, kSeconds = 0.5f;
  constexpr Vec2 kBelowCentre{0, 30};
  icon->SetSprite(fmt::format("Gems/{}_fly", node().name));
  node().MoveTo(start);
  node().SetScale(isNut ? 0.8f : 0.6f);
  const Vec2 landing = end - kBelowCentre, way = landing - start;
  if (!isNut && glm::length(way) > 0) {
    // A way of (300, 400) is 500 long, and acos(0.8) is about 37 degrees, so the rotation is -37.
    // The length test avoids dividing by zero, and the clamp keeps rounding errors within the
    // range of acos.
    node().rotation = -glm::degrees(std::acos(std::clamp(way.y / glm::length(way), -1.f, 1.f)));
  }
  auto& flight = TweenTo<PositionTween>(node(), {landing, 0}, kSeconds, Curve::Smooth());
  flight.delay = kDelay;
  flight.onFinished.Add(this, &ConditionBird::Set_Depth);
}

void ConditionRune::Fields(FieldList& fields) { fields("icon", icon)("deltaTime", deltaTime); }

void ConditionRune::Launch(int runeGem, const CellData* runeCell) {
  static const std::map<int, std::string> kIcons{
      {6, "ico_condition_28"}, {10, "ico_condition_27"}, {11, "ico_condition_26"}};
  const bool isKnown = kIcons.contains(runeGem);
  const Ref<Node> counter = FindCounter({isKnown ? kIcons.at(runeGem) : ""}, kFirstGoalCounter);
  if (!counter) return;

  Node& flyer = Instantiate("Sprites/Rune", BaseUI::panelRune);
  flyer.name = fmt::format("rune_{}", runeGem);
  auto& rune = flyer.Get<ConditionRune>();
  // A kind that is not in the table keeps the sprite of the template.
  if (isKnown) rune.icon->SetSprite(flyer.name + "_fly");
  // The board's corner and its cell size, as the panel measures them.
  const Transform toScreen = NodeToScreen(PlayPanel::instance->node());
  const Vec2 origin = ToPanel(toScreen.Apply(Vec2(0)));
  // Measures one cell's width as the distance between two converted points, so the scales of board
  // and panel are both accounted for.
  const float cellSize = glm::length(ToPanel(toScreen.Apply(Vec2(BoardSpace::kCellSize, 0))) - origin);
  rune.Fly(Vec2(runeCell->col, runeCell->row) * cellSize, origin, ToPanel(ScreenPointOf(*counter)));
}

// Drops below its cell first, swings past the middle of the screen and comes in just right of the counter's centre.
void ConditionRune::Fly(Vec2 cell, Vec2 board, Vec2 target) {
  constexpr float kDip = 200, kBend = 30;
  // Rows count downwards while y grows upwards, hence the subtraction. With the cell at (240, 160)
  // and the board's corner at (-300, 400), P0 is (-105, 200), P1 is (60, 0) and P2 in portrait is
  // (60, -30).
  P0 = {cell.x + board.x * 1.15f, board.y * 0.9f - cell.y};
  P1 = {60, board.y * 0.9f - cell.y - kDip};
  P2 = Screen::orientation() == ScreenOrientation::Landscape ? Vec2(-100, 16) : P1 - Vec2(0, kBend);
  P3 = target - Vec2(-30, 10);
  node().MoveTo(P0);
  node().SetScale(0.6f);
}

void ConditionRune::OnPhysicsStep() {
  // At 0.02 a step the flight takes about 50 physics steps. The cap makes `time` exactly 1 at the
  // end, which the equality test below relies on.
  time = std::min(time + deltaTime, 1.f);
  const float left = 1 - time;
  // A cubic Bezier curve: halfway, P0 and P3 weigh 1/8 each, and P1 and P2 weigh 3/8 each.
  const Vec2 at = left * left * (left * P0 + 3 * time * P1) + time * time * (3 * left * P2 + time * P3);
  node().MoveTo(at);
  if (time == 1 || glm::length(at - P3) < 1) Set_Depth();
}
