#include "mechanics/flights/ConditionFlights.h"

#include <fmt/format.h>

#include <cmath>

#include "base/Lists.h"
#include "board/PlayPanel.h"
#include "board/views/BoardSpace.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "mechanics/goals/ConditionController.h"
#include "mechanics/goals/ConditionsPanelController.h"
#include "ui/BaseUI.h"

REGISTER_COMPONENT(ConditionBird);
REGISTER_COMPONENT(ConditionRune);

namespace {

constexpr int kScoreCounter = 0, kFirstGoalCounter = 1;

// The first counter with one of these icons, or else the one at `fallback` or the score's. None without a panel.
Ref<Node> FindCounter(const std::vector<std::string>& icons, int fallback) {
  const auto panel = ConditionsPanelController::panel.find(Screen::orientation());
  if (panel == ConditionsPanelController::panel.end() || panel->second.empty() || !BaseUI::panelRune) return nullptr;
  const ConditionItemList& counters = panel->second;
  for (const auto& counter : counters) {
    if (Contains(icons, counter->item->node().name)) return counter->item->node();
  }
  return counters[fallback < Count(counters) ? fallback : kScoreCounter]->item->node();
}

// Flights are measured in the space of the interface's panel.
Vec2 ToPanel(Vec2 screenPoint) { return NodeToScreen(*BaseUI::panelRune).Inverse().Apply(screenPoint); }

}  // namespace

void ConditionBird::Fields(FieldList& fields) { fields("icon", icon)("isNut", isNut); }

void ConditionBird::LaunchBird(int colorId, const Node& from) {
  constexpr int kAnyBirdIcon = 2;  // The icons of the six colours follow it.
  const auto iconName = [](int number) { return fmt::format("ico_condition_{:02}", number); };
  Launch("Sprites/Bird", fmt::format("bird_{}", colorId), from,
         {iconName(kAnyBirdIcon), iconName(kAnyBirdIcon + colorId)});
}

void ConditionBird::LaunchNut(const Node& from) { Launch("Mechanics/NutFly", "Nut", from, {"ico_nut"}); }

void ConditionBird::Launch(std::string_view flightTemplate, std::string name, const Node& from,
                           const std::vector<std::string>& icons) {
  const Ref<Node> counter = FindCounter(icons, kScoreCounter);
  if (!counter) return;
  Node& flyer = Instantiate(flightTemplate, BaseUI::panelRune);
  flyer.name = std::move(name);
  flyer.Get<ConditionBird>().Fly(ToPanel(ScreenPointOf(from)), ToPanel(ScreenPointOf(*counter)));
}

void ConditionBird::Fly(Vec2 start, Vec2 end) {
  constexpr float kDelay = 0.1f, kSeconds = 0.5f;
  icon->SetSprite(fmt::format("Gems/{}_fly", node().name));
  node().MoveTo(start);
  node().SetScale(isNut ? 0.8f : 0.6f);
  if (!isNut) node().rotation = glm::degrees(std::atan2(start.x - end.x, end.y - start.y));  // Beak first.
  auto& flight = TweenTo<PositionTween>(node(), {end, 0}, kSeconds, Curve::Smooth());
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
  if (isKnown) rune.icon->SetSprite(flyer.name + "_fly");
  const Vec2 cell = BoardSpace::At(runeCell);
  rune.Fly(ToPanel(NodeToScreen(PlayPanel::instance->node()).Apply(cell)), ToPanel(ScreenPointOf(*counter)));
}

void ConditionRune::Fly(Vec2 start, Vec2 end) {
  constexpr float kDip = 200;
  P0 = start;
  P1 = {Lerp(start.x, end.x, 0.25f), start.y - kDip};
  P2 = Lerp(start, end, 0.75f);
  P3 = end;
  node().MoveTo(P0);
  node().SetScale(0.6f);
}

void ConditionRune::OnPhysicsStep() {
  time = std::min(time + deltaTime, 1.f);
  const float left = 1 - time;
  node().MoveTo(left * left * (left * P0 + 3 * time * P1) + time * time * (3 * left * P2 + time * P3));
  if (time == 1) Set_Depth();
}
