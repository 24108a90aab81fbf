/*
 * Builds a bar of boost buttons from the player's stock, handles taps on them and scrolls the bar
 * when they do not all fit. The portrait and the landscape bar are separate objects that meet
 * through the board: both follow its lock, and the bar being enabled takes over the boost the
 * board has armed. A tap ends in the board, in an offer to buy or in the market, with at most one
 * button selected. The arrows go by the number of buttons until the first scroll, and by the room
 * left after that.
 */
#include "levelscene/boosts/BoostsPanelController.h"

#include <cmath>

#include <fmt/format.h>

#include "app/view/ViewHelpers.h"
#include "board/PlayPanel.h"
#include "engine/Screen.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "level/catalogs/BoostLibrary.h"
#include "level/records/LevelLibItem.h"
#include "levelscene/LevelScene.h"
#include "levelscene/boosts/BoostItemController.h"
#include "levelscene/boosts/BoostStickController.h"
#include "levelscene/hud/LevelUI.h"
#include "mechanics/tutorial/TutorialLevel.h"
#include "player/UserData.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(BoostsPanelController);

namespace {

constexpr float SIX_OR_LESS_BOOSTS_MAX_SIZE = 735, SEVEN_BOOSTS_MAX_SIZE = 855;
constexpr char ARROR_DIS[] = "btn_05_dis", ARROR[] = "btn_05_up";
constexpr int kBoostsWithoutScroll = 6;
constexpr float kArrowTolerance = 5;
// The content moves left or down to bring its right or top end into view.
constexpr float kTowardsRightOrTop = -1;

// Both bars follow the board's lock, whichever of them was shown first.
void FollowLock(int count) {
  if (!LevelUI::instance) return;
  for (const Ref<BoostsPanelController>& bar :
       {LevelUI::instance->PortraitBoostsPanel(), LevelUI::instance->LandscapeBoostsPanel()}) {
    // The lock is a count: going from 2 to 1 keeps the buttons off, and only 0 turns them on
    // again.
    if (bar) bar->SetEnabled(count <= 0);
  }
}

}  // namespace

void BoostsPanelController::Fields(FieldList& fields) {
  fields("scaledByScreenPanelTransform", scaledByScreenPanelTransform);
  fields("boostsPanelAnchorTransform", boostsPanelAnchorTransform)("grid", grid)("isLandscape", isLandscape);
  fields("boostTemplate", boostTemplate)("scroll", _scroll)("scrollStep", scrollStep);
  fields("rightTopBtn", _rightTopBtn)("leftBottomBtn", _leftBottomBtn);
}

Ref<BoostItemController> BoostsPanelController::FindBoostItem(int boostId) const {
  for (const Ref<BoostItemController>& item : boostsObjects) {
    if (item && item->boostData() && item->boostData()->id == boostId) return item;
  }
  return nullptr;
}

void BoostsPanelController::OnCreate() {
  CreateBoosts();
  UserData::instance().onBoostCountChange.Add(this, &BoostsPanelController::UpdateItems);
  UpdateItems();
  if (PlayPanel::instance) PlayPanel::instance->interationLockCountChange.Add(this, &FollowLock);
  const LevelPtr level = LevelScene::levelLib;
  // The arrows are hidden on dot 1 only; without a level they are shown.
  const bool arrows = !level || level->dotID != 1;
  for (const Ref<Button>& arrow : {_rightTopBtn, _leftBottomBtn}) {
    if (arrow) arrow->node().SetActive(arrows);
  }
  if (_rightTopBtn) _rightTopBtn->OnPressDown(this, [this] { Scroll(1); });
  if (_leftBottomBtn) _leftBottomBtn->OnPressDown(this, [this] { Scroll(-1); });
  if (_scroll) {
    _scroll->onStopped.Add(this, [this] {
      // Set first, because MovementFinished does nothing until the bar has scrolled once.
      hasScrolled = true;
      MovementFinished();
    });
  }
  UpdateArrors();
}

void BoostsPanelController::CreateBoosts() {
  // Drops the references only. The button nodes stay in the grid, where InstantiateBoost finds
  // them again by name.
  boostsObjects.clear();
  std::vector<int> ids;
  for (const auto& [id, count] : UserData::instance().boosts) {
    if (id != BoostLibrary::ID_MAGIC_WAVE) ids.push_back(id);
  }
  Initialize(std::move(ids));
}

void BoostsPanelController::Initialize(std::vector<int> boostIds) {
  // Keeps all the ids asked for, including those that InstantiateBoost then turns down, so this
  // list can be longer than boostsObjects.
  boostsData = std::move(boostIds);
  for (const int id : boostsData) InstantiateBoost(id);
  if (grid) grid->Reposition();
  Run(ResizeBoostPanel());
}

void BoostsPanelController::InstantiateBoost(int boostId) {
  const BoostPtr boost = BoostLibrary::instance->GetItem(boostId);
  if (!boost || boost->type != BoostLibItem::TYPE_ACTION) return;
  // A boost that already had a button keeps it. The two tests below apply only to a new one, so
  // using up the last of a boost does not take its button away in the middle of a level.
  const bool madeBefore = std::ranges::any_of(_staticBoostsObjects, [boostId](const Ref<BoostItemController>& item) {
    return item && item->boostData() && item->boostData()->id == boostId;
  });
  if (!madeBefore) {
    // With none in stock and no way to buy it during a level, the boost gets no button.
    if (boost->isLevelBuyForbiden && UserData::instance().boosts.GetValue(boostId) <= 0) return;
    if (boost->isCondition) {
      const LevelPtr level = LevelScene::levelLib;
      // A conditional boost appears only if the level lists it, and so never without a level.
      if (!level || std::ranges::find(level->boostsByCondition, boostId) == level->boostsByCondition.end()) return;
    }
  }
  const std::string name = fmt::format("boost_{}", boostId);
  Node& parent = grid ? grid->node() : node();
  // The fixed name is what lets a rebuild reuse the button instead of adding a second one for the
  // same boost.
  Ref<Node> button = parent.FindChild(name);
  if (!button) {
    button = TemplateHelper::InstantiatePrefab(*boostTemplate, &parent);
    button->name = name;
  }
  BoostItemController& item = button->Get<BoostItemController>();
  item.Load(boost, [this](BoostItemController& tapped) { OnBoostClick(tapped); });
  boostsObjects.push_back(item);
}

Task BoostsPanelController::ResizeBoostPanel() {
  co_await EndOfFrame();
  if (!boostsPanelAnchorTransform) co_return;
  const float most =
      static_cast<int>(boostsData.size()) <= kBoostsWithoutScroll ? SIX_OR_LESS_BOOSTS_MAX_SIZE : SEVEN_BOOSTS_MAX_SIZE;
  const Vec2 screen = Screen::size();
  // The bar runs along the height of the screen in landscape and along its width in portrait.
  const float room = isLandscape ? screen.y : screen.x;
  const float sx = scaledByScreenPanelTransform ? scaledByScreenPanelTransform->scale.x : 1;
  // Fits the bar's nominal length to the screen and divides out the scale already on
  // scaledByScreenPanelTransform; a scale of 0 is taken as 1 to avoid dividing by it. For 1080 of
  // room, six boosts give 1080 / 735, about 1.47, and seven give 1080 / 855, about 1.26. An
  // existing scale of 2 halves either.
  boostsPanelAnchorTransform->scale = Vec3(room / most / (sx != 0 ? sx : 1));
}

void BoostsPanelController::UpdateItems() {
  for (const Ref<BoostItemController>& item : boostsObjects) {
    if (item) item->UpdateCount();
  }
}

bool BoostsPanelController::IsBoostsCountChange() const {
  return boostsData.size() != UserData::instance().boosts.size();
}

void BoostsPanelController::OnBoostClick(BoostItemController& item) {
  const Ref<PlayPanel> board = PlayPanel::instance;
  // The boosts lesson opens the bar only when it asks for a tap.
  if (!board || !board->interactionAllowed() || TutorialLevel::KeepsBoostsShut()) return;
  board->ResetActiveBoost();
  // Remembered before UnactiveAll clears currentBoost, so that a second tap on the selected button
  // ends with it unselected.
  const Ref<BoostItemController> selected = currentBoost;
  UnactiveAll();
  if (selected.get() == &item) return;
  item.SetActive(true);
  currentBoost = item;
  // The stock decides: a boost that is held goes to the board, one that may be bought during a
  // level opens the offer, and any other leads to the market.
  if (item.playerCount > 0) return board->OnBoostClick(&item);
  if (!item.boostData()->isLevelBuyForbiden) return WindowsManager::instance->ShowAskBoost(&item);
  // The callback runs later, so it holds a reference that it can test instead of relying on the
  // bar still being there.
  WindowsManager::instance->ShowMarket(BoostLibrary::ID_IN_GAME_ADDITIONAL_TURNS, [self = Ref(this)] {
    if (self) self->UpdateBoostPanel();
  });
}

void BoostsPanelController::UnactiveAll() {
  for (const Ref<BoostItemController>& item : boostsObjects) {
    if (!item) continue;
    item->SetActive(false);
    // Puts the wands away too. The boost armed on the board is not touched here, which is why
    // OnBoostClick resets that separately.
    if (const Ref<BoostStickController> stick = item->BoostStick()) stick->Hide();
  }
  currentBoost = nullptr;
}

void BoostsPanelController::SetEnabled(bool isEnabled) {
  for (const Ref<BoostItemController>& item : boostsObjects) {
    if (!item) continue;
    if (const Ref<Button> button = item->node().Find<Button>()) button->SetIsEnabled(isEnabled);
  }
}

void BoostsPanelController::SetColor(Color color) {
  for (const Ref<BoostItemController>& item : boostsObjects) {
    if (item) item->SetColor(color);
  }
}

void BoostsPanelController::UpdateBoostPanel() {
  // Must come first, while boostsObjects still lists the old buttons; CreateBoosts empties that
  // list.
  UnactiveAll();
  CreateBoosts();
  UpdateArrors();
}

void BoostsPanelController::OnEnable() {
  // The stock may have gained a new kind of boost while this bar was off, for instance when the
  // other bar was in use.
  if (IsBoostsCountChange()) {
    CreateBoosts();
    UpdateArrors();
  }
  MovementFinished();
  Run(SetActiveBoost());
}

// An armed boost moves over to this bar's button when the screen turns.
Task BoostsPanelController::SetActiveBoost() {
  co_await EndOfFrame();
  const Ref<PlayPanel> board = PlayPanel::instance;
  if (board && board->ActiveBoost() && board->ActiveBoost()->boostData()) {
    const Ref<BoostItemController> mine = FindBoostItem(board->ActiveBoost()->boostData()->id);
    // If this bar has no button for the boost, the board is handed an empty reference.
    board->SetActiveBoost(mine);
    if (mine) {
      mine->SetActive(true);
      currentBoost = mine;
      if (const Ref<BoostStickController> stick = mine->BoostStick()) stick->TryShow();
    }
  }
  if (grid) grid->Reposition();
  Run(ResizeBoostPanel());
}

// ---- Scrolling

void BoostsPanelController::UpdateArrors() {
  // Keeps the longest list built so far: after seven buttons, a rebuild with six still counts as
  // seven and goes on scrolling. InstantiateBoost also looks here to see which boosts have had a
  // button.
  if (_staticBoostsObjects.size() < boostsObjects.size()) _staticBoostsObjects = boostsObjects;
  const bool scrolls = _staticBoostsObjects.size() > kBoostsWithoutScroll;
  if (_scroll) _scroll->SetEnabled(scrolls);
  if (_leftBottomBtn) EnableArror(*_leftBottomBtn, scrolls);
  // Only the starting state: after the first scroll MovementFinished sets both arrows by the room
  // left.
  if (_rightTopBtn) EnableArror(*_rightTopBtn, scrolls && Screen::orientation() == ScreenOrientation::Portrait);
}

void BoostsPanelController::EnableArror(Button& btn, bool isEnable) {
  btn.SetIsEnabled(isEnable);
  const char* sprite = isEnable ? ARROR : ARROR_DIS;
  if (const Ref<Node> arrow = btn.node().FindChild("Arror")) {
    if (const Ref<Sprite> picture = arrow->Find<Sprite>()) picture->SetSprite(sprite);
  }
  btn.SetNormalSprite(sprite);
  // The pressed picture matches the normal one, so a press does not bring back a sprite from the
  // other state.
  btn.pressedSprite = sprite;
}

// Once the bar has scrolled, an arrow is on while there is more to see its way. Until then the arrows keep what
// the bar was built with.
void BoostsPanelController::MovementFinished() {
  if (!hasScrolled || !_scroll || !_scroll->enabled() || !_scroll->content) return;
  // While the bar is still springing, its destination counts and not the place it is passing.
  const float offset = _scroll->springTarget().value_or(_scroll->offset());
  const float forward = kTowardsRightOrTop;
  // A probe shorter than the tolerance could never show a difference that large, and both arrows
  // would stay off.
  const float step = std::max(scrollStep, kArrowTolerance);
  // Tries a step and sees how much of it survives the clamp. With a step of 100, an offset of -300
  // and an end at -303, the probe to -400 comes back as -303; the 3 left is below the tolerance of
  // 5, so the arrow goes off.
  const bool more = std::abs(_scroll->Clamped(offset + forward * step) - offset) >= kArrowTolerance;
  const bool less = std::abs(_scroll->Clamped(offset - forward * step) - offset) >= kArrowTolerance;
  if (_rightTopBtn) EnableArror(*_rightTopBtn, more);
  if (_leftBottomBtn) EnableArror(*_leftBottomBtn, less);
}

void BoostsPanelController::Scroll(float delta) {
  if (!_scroll || !_scroll->enabled() || !_scroll->content) return;
  const float forward = kTowardsRightOrTop;
  // Starting from the pending target lets quick taps add up: with a step of 100, two taps on the
  // right or top arrow from 0 aim at -100 and then -200, even if the first move has not finished.
  const float from = _scroll->springTarget().value_or(_scroll->offset());
  _scroll->SpringTo(_scroll->Clamped(from + forward * delta * scrollStep));
}

void BoostsPanelController::OnLockCountChange(int count) { FollowLock(count); }
