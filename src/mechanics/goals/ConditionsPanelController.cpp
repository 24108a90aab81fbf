/*
 * Fills the goals panel with counters, lays them out and publishes them in the shared `panel` map
 * under the current orientation. Load makes the items, then their views, then scales the grid, and
 * publishes last, when the views have their names. OnDestroy ends the subscriptions and takes the
 * published list back.
 */
#include "mechanics/goals/ConditionsPanelController.h"

#include <algorithm>

#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Layout.h"
#include "level/LevelData.h"
#include "level/records/LevelConditions.h"
#include "levelscene/LevelScene.h"
#include "mechanics/goals/ConditionController.h"

REGISTER_COMPONENT(ConditionsPanelController);

void ConditionsPanelController::Fields(FieldList& fields) { fields("conditionsGrid", conditionsGrid)("room", room); }

void ConditionsPanelController::OnFirstFrame() {
  if (const Ref<LevelData> current = LevelScene::levelData()) Load(*current);
}

ConditionItemList ConditionsPanelController::CreateItems() const {
  ConditionItemList list{std::make_shared<ScoreConditionItem>()};
  for (const ConditionPtr& condition : level->levelLib->conditions.allConditions()) {
    for (auto& counter : ConditionItemFactory::CreateItems(*condition)) list.push_back(std::move(counter));
  }
  return list;
}

void ConditionsPanelController::Load(LevelData& levelData) {
  // CreateItems reads the goals through `level`, so this comes first.
  level = levelData;
  items = CreateItems();
  for (const auto& counter : items) {
    counter->Load(levelData);
    Node& view = counter->item->node();
    view.SetParent(conditionsGrid ? &conditionsGrid->node() : &node());
    const Ref<Node> icon = view.FindChild("Icon");
    const Ref<Sprite> sprite = icon ? icon->Find<Sprite>() : nullptr;
    // The name can be taken only after the counter's Load, which chooses the icon.
    view.name = sprite ? sprite->spriteName() : "";
    view.position = Vec3(0);
    view.SetScale(1);
  }
  FitGrid();
  panel[Screen::orientation()] = items;
}

// The counters keep their size up to a full line; a longer row is drawn smaller.
void ConditionsPanelController::FitGrid() {
  if (!conditionsGrid) return;
  conditionsGrid->Reposition();
  if (room.x <= 0 || room.y <= 0 || items.empty()) return;
  const int count = static_cast<int>(items.size());
  // A grid without a line limit puts everything on one line. `count` is at least 1 here, so the
  // division below is never by zero.
  const int perLine = conditionsGrid->perLine > 0 ? std::min(conditionsGrid->perLine, count) : count;
  // Rounds up: 7 counters at 3 to a line need (7 + 2) / 3 = 3 lines.
  const int lines = (count + perLine - 1) / perLine;
  const bool across = conditionsGrid->axis == Axis::Horizontal;
  const Vec2 needed =
      across ? Vec2(perLine, lines) * conditionsGrid->cell : Vec2(lines, perLine) * conditionsGrid->cell;
  // The 1 stops a short row from growing. A need of 400 by 100 in a room of 300 by 100 gives 0.75.
  const float factor = std::min({1.f, room.x / needed.x, room.y / needed.y});
  conditionsGrid->node().SetScale(factor);
}

// The flights must not find counters that have gone with their level.
void ConditionsPanelController::OnDestroy() {
  for (const auto& counter : items) counter->Clear();
  for (auto entry = panel.begin(); entry != panel.end();) {
    // Only this panel's own list is removed; one that a newer panel has stored under the same
    // orientation stays. Empty lists compare equal whoever made them, so they are left alone.
    entry = entry->second == items && !items.empty() ? panel.erase(entry) : std::next(entry);
  }
}
