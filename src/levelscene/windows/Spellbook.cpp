/*
 * Builds the panel of spells with their info bubbles, and runs the window that confirms a single
 * spell. The panel works in three timed steps: it makes an item for each spellbook boost, lays out
 * the grid, then notes which items lie near the right edge. That last note decides which of an
 * item's two bubbles opens on a press, so it has to follow the layout that places the items.
 * Turning the screen closes the bubbles and repeats the last two steps, while the items themselves
 * are kept.
 */
#include "levelscene/windows/Spellbook.h"

#include "app/scenes/SceneManager.h"
#include "app/view/ViewHelpers.h"
#include "engine/input/Collider.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "level/catalogs/BoostLibrary.h"
#include "player/UserData.h"
#include "ui/windows/Alerts.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(SpellBookItemController);
REGISTER_COMPONENT(SpellbookItemInfoController);
REGISTER_COMPONENT(SpellbookController);
REGISTER_COMPONENT(SpellWindowController);

namespace {

// The delays must keep this order: the layout divides the grid by the number of items made, and
// the search for the right edge reads the positions that the layout has set.
constexpr float kCreateDelay = 0.1f, kLayoutDelay = 0.2f, kFindRightDelay = 0.21f;
constexpr int kPerLineUpright = 3;
constexpr Color kWhite{};

}  // namespace

// ---- A spell

void SpellBookItemController::Fields(FieldList& fields) {
  BoostItemController::Fields(fields);
  fields("leftSpellBookInfoObject", leftSpellBookInfoObject)("rightSpellBookInfoObject", rightSpellBookInfoObject);
}

void SpellBookItemController::CheckIsFromRigthBoundOfGrid(float gridWidth) {
  // The position counts from the middle of the grid, so half the width is its right edge. With a
  // width of 1000 the bound is 500 - 246 = 254: a spell at 300 is near the edge, one at exactly
  // 254 is not.
  isFromRightBound = node().position.x > gridWidth * 0.5f - BACKGROUND_WIDTH;
}

void SpellBookItemController::ShowSpellBookInfo() {
  // Until the panel has run FindRightElements the flag is false, and the left bubble opens.
  const Ref<Node>& bubble = isFromRightBound ? rightSpellBookInfoObject : leftSpellBookInfoObject;
  if (bubble) bubble->SetActive(true);
}

void SpellBookItemController::CloseSpellBookInfo() {
  for (const Ref<Node>& bubble : {leftSpellBookInfoObject, rightSpellBookInfoObject}) {
    if (bubble) bubble->SetActive(false);
  }
}

void SpellBookItemController::CheckNeedSetGrey() {
  if (icon && playerCount <= 0) icon->color = kGrey;
}

void SpellBookItemController::CheckNeedSetWhite() {
  // Only the exact grey set by CheckNeedSetGrey is turned back, so an icon with another tint keeps
  // it.
  if (icon && icon->color == kGrey && playerCount > 0) icon->color = kWhite;
}

// ---- Its bubble

void SpellbookItemInfoController::Fields(FieldList& fields) {
  fields("spellItemController", spellItemController)("closeBtn", closeBtn)("nameLabel", nameLabel);
  fields("descriptionLabel", descriptionLabel);
}

void SpellbookItemInfoController::OnFirstFrame() {
  if (closeBtn) closeBtn->Get<Collider>().onPress.Add(this, &SpellbookItemInfoController::OnCloseClick);
  // Both texts are filled in once here, so the spell needs its boost by now; without one the
  // setters leave the labels as they are.
  SetNameLabel();
  SetDescriptionLabel();
}

void SpellbookItemInfoController::SetNameLabel() {
  if (nameLabel && spellItemController && spellItemController->boostData())
    nameLabel->SetText(TextOf(spellItemController->boostData()->title));
}

void SpellbookItemInfoController::SetDescriptionLabel() {
  if (descriptionLabel && spellItemController && spellItemController->boostData())
    descriptionLabel->SetText(TextOf(spellItemController->boostData()->description));
}

void SpellbookItemInfoController::OnCloseClick(bool isPressed) {
  // The bubble goes as soon as the button is pressed, without waiting for the release.
  if (isPressed) node().SetActive(false);
}

// ---- The panel

void SpellbookController::Fields(FieldList& fields) {
  fields("windowPanel", windowPanel)("spellbookItemTemplate", spellbookItemTemplate)("gridObject", gridObject);
}

void SpellbookController::OnCreate() {
  // gridObject must be bound, while a missing grid or background is allowed for: SetupGrid then
  // does nothing.
  grid = gridObject->Find<Grid>();
  gridBackground = gridObject->Find<Sprite>();
  if (SceneManager::instance)
    SceneManager::instance->onScreenOrientationChange.Add(this, &SpellbookController::OnOrientationChange);
}

void SpellbookController::OnFirstFrame() {
  After("CreateGridItems", kCreateDelay, [this] { CreateGridItems(); });
  After("SetupGrid", kLayoutDelay, [this] { SetupGrid(); });
  After("FindRightElements", kFindRightDelay, [this] { FindRightElements(); });
}

void SpellbookController::CreateGridItems() {
  UserData& user = UserData::instance();
  for (const BoostPtr& boost : BoostLibrary::instance->items) {
    if (!boost->IsFromSpellbook()) continue;
    Node& made = TemplateHelper::InstantiatePrefab(*spellbookItemTemplate, gridObject.get(), true);
    auto& spell = made.Get<SpellBookItemController>();
    spell.Load(boost, [this](BoostItemController& pressed) { OnBoostClick(pressed); });
    spell.CheckNeedSetGrey();
    // The handler is registered under the spell, not the panel, because it works on that spell by
    // reference.
    user.onBoostCountChange.Add(&spell, [&spell] {
      spell.UpdateCount();
      spell.CheckNeedSetWhite();
    });
    itemControllersList.push_back(&spell);
  }
}

void SpellbookController::SetupGrid() {
  if (!grid || !gridBackground) return;
  const int count = static_cast<int>(itemControllersList.size());
  const int width = static_cast<int>(gridBackground->width()), height = static_cast<int>(gridBackground->height());
  if (Screen::orientation() == ScreenOrientation::Portrait) {
    // The division rounds up, so 6 spells take two rows and 7 take three.
    const int rows = (count + kPerLineUpright - 1) / kPerLineUpright;
    // With 6 spells on a background of 600 by 400, a cell is 2 * (600 / 6) = 200 wide and 400 / 2
    // = 200 high, so three cells fill the width. The tests for zero avoid a division by zero when
    // there are no spells.
    grid->cell = Vec2(count ? 2 * (width / count) : 0, rows ? height / rows : 0);
    grid->perLine = kPerLineUpright;
  } else {
    // One row takes the full height: 6 spells on a width of 600 get 100 each.
    grid->cell = Vec2(count ? width / count : 0, height);
    grid->perLine = 0;
  }
  grid->Reposition();
}

void SpellbookController::FindRightElements() {
  // The width is cut to a whole number, as in SetupGrid. Without a background it is 0, which moves
  // the bound to -246.
  const float width = gridBackground ? static_cast<float>(static_cast<int>(gridBackground->width())) : 0;
  for (const Ref<SpellBookItemController>& spell : itemControllersList) {
    if (spell) spell->CheckIsFromRigthBoundOfGrid(width);
  }
}

void SpellbookController::CloseAllSpellbookInfos() {
  for (const Ref<SpellBookItemController>& spell : itemControllersList) {
    if (spell) spell->CloseSpellBookInfo();
  }
}

void SpellbookController::OnOrientationChange(ScreenOrientation) {
  // The new layout may put a spell on the other side of the bound, so no bubble stays open from
  // the old one.
  CloseAllSpellbookInfos();
  After("SetupGrid", kLayoutDelay, [this] { SetupGrid(); });
  After("FindRightElements", kFindRightDelay, [this] { FindRightElements(); });
}

void SpellbookController::OnBoostClick(BoostItemController& pressedItemController) {
  // Closing everything first keeps a single bubble open. It includes the pressed spell's own,
  // which opens again at once, so a second press does not close it.
  CloseAllSpellbookInfos();
  if (auto* spell = dynamic_cast<SpellBookItemController*>(&pressedItemController)) spell->ShowSpellBookInfo();
}

// ---- The spell window

void SpellWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("titleLabel", titleLabel)("boostIcon", boostIcon)("confirmButton", confirmButton);
}

void SpellWindowController::Load(const BoostLibItem& boost, Action callback) {
  titleLabel->SetText(TextOf(boost.title));
  boostIcon->SetSprite(boost.getSpriteName());
  confirmCallback = std::move(callback);
}

void SpellWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  confirmButton->Get<Collider>().onClick.Add(this, &SpellWindowController::OnConfirmClick);
}

void SpellWindowController::OnConfirmClick() {
  // The callback runs before the window starts to close; with none set, the button just closes it.
  if (confirmCallback) Call(confirmCallback);
  Close(false);
}

// The window does not open itself; the game has no spell to confirm, so nothing opens it.
void WindowsManager::ShowSpell(BoostPtr boost, Action confirmCallback) {
  if (boost) CreateAndLoad<SpellWindowController>("Windows/Level/WindowSpell", *boost, std::move(confirmCallback));
}
