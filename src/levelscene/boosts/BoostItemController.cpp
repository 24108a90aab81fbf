/*
 * Keeps one boost button in step with the player's stock of that boost. Load ties the button to a
 * boost and a tap handler and then refreshes its icon, count and wand, while UpdateCount reads the
 * stock again whenever it may have changed. The bar reads playerCount to decide what a tap does,
 * so the field steers play as well as the label.
 */
#include "levelscene/boosts/BoostItemController.h"

#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "level/catalogs/BoostLibrary.h"
#include "levelscene/boosts/BoostStickController.h"
#include "player/UserData.h"

REGISTER_COMPONENT(BoostItemController);

namespace {

constexpr char kNormal[] = "btn01_02", kSelected[] = "btn01_02_over";
constexpr int kTutorialPlusDepth = 500, kTutorialAfterPlusDepth = 600;

}  // namespace

void BoostItemController::Fields(FieldList& fields) {
  fields("countLabel", countLabel)("icon", icon)("plus", plus)("afterPlus", afterPlus);
  fields("plusWidget", plusWidget)("afterPlusWidget", afterPlusWidget)("boostStick", boostStick)("widgets", widgets);
}

void BoostItemController::Load(BoostPtr data, ClickHandler onClick) {
  boost = std::move(data);
  // A bar that is rebuilt loads its existing buttons again; without this, one tap would run the
  // handler once per load.
  clickCallback.Clear();
  clickCallback.Add(this, std::move(onClick));
  LoadIcon();
  UpdateCount();
  if (boostStick && boost) boostStick->Load(boost->id);
}

void BoostItemController::LoadIcon() {
  if (icon && boost) icon->SetSprite(boost->getSpriteName());
}

void BoostItemController::UpdateCount() {
  // A boost missing from the stock counts as 0, just like one whose count has run out.
  const auto* held = boost ? UserData::instance().boosts.ContainsKey(boost->id) : nullptr;
  playerCount = held ? held->Value : 0;
  const bool counted = playerCount > 0;
  if (countLabel) {
    // With 3 held the label reads "3" on its badge and the plus is hidden. At 0 the old text
    // stays, but label and badge are hidden and the plus shows.
    if (counted) countLabel->SetText(std::to_string(playerCount));
    if (const Ref<Node> badge = countLabel->node().parent()) badge->SetActive(counted);
    countLabel->node().SetActive(counted);
  }
  if (plus) plus->SetActive(!counted);
}

void BoostItemController::SetActive(bool isActive) {
  if (const Ref<Button> button = node().Find<Button>()) button->SetNormalSprite(isActive ? kSelected : kNormal);
}

// The button shows no colour of its own: at rest and once enabled again it is white, whatever the tint.
void BoostItemController::SetColor(Color color) {
  for (const Ref<Widget>& widget : widgets) {
    if (widget) widget->color = color;
  }
}

void BoostItemController::SetupForTutorial() {
  if (countLabel) {
    countLabel->node().SetActive(false);
    if (const Ref<Node> badge = countLabel->node().parent()) badge->SetActive(false);
  }
  if (plus) plus->SetActive(true);
  if (afterPlus) afterPlus->SetActive(true);
  if (afterPlusWidget) afterPlusWidget->depth = kTutorialAfterPlusDepth;
  if (plusWidget) plusWidget->depth = kTutorialPlusDepth;
  // Makes a tap take the bar's path for an empty stock. It lasts until the next UpdateCount, which
  // reads the real stock.
  playerCount = 0;
}
