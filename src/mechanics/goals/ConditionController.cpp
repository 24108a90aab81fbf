/*
 * Shows a goal's progress either as one number or as a current value with a total. ShowFraction
 * changes from the first form to the second by activating the child node and hiding the single
 * label, and nothing here changes back. Labels and child nodes that are absent are skipped.
 */
#include "mechanics/goals/ConditionController.h"

#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(ConditionController);

namespace {

constexpr char kItemsCount[] = "ItemsCount", kTotalCount[] = "ItemsCount/TotalCount";

}  // namespace

void ConditionController::Fields(FieldList& fields) {
  fields("icon", icon)("label", label)("currentValue", currentValue)("totalValue", totalValue);
}

void ConditionController::SetIcon(std::string iconName) {
  if (icon) icon->SetSprite(std::move(iconName));
}

void ConditionController::SetTotalValue(int value) {
  totalValue = value;
  ShowFraction();
}

void ConditionController::SetCurrentValue(int value, bool withTotalValue) {
  currentValue = value;
  if (label) label->SetText(std::to_string(value));
  if (withTotalValue) ShowFraction();
  // A counter that shows a fraction keeps it up to date.
  else if (const Ref<Node> items = node().FindChild(kItemsCount); items && items->IsActive())
    ShowFraction();
}

void ConditionController::ShowFraction() {
  if (const Ref<Node> items = node().FindChild(kItemsCount)) {
    // Being active also marks the fraction as in use, which SetCurrentValue checks on later
    // updates.
    items->SetActive(true);
    if (const Ref<Label> count = items->Find<Label>()) count->SetText(std::to_string(currentValue));
  }
  // Values of 3 and 10 appear as "3" in one label and "/10" in the other.
  if (const Ref<Node> total = node().FindChild(kTotalCount)) {
    if (const Ref<Label> text = total->Find<Label>()) text->SetText("/" + std::to_string(totalValue));
  }
  if (label) label->node().SetActive(false);
}
