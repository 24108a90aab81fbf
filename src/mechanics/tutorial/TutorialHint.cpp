/*
 * Runs a tutorial step's speech bubble from its appearance to its fade, and the arrow that points
 * at an interface node. Showing a step forces the previous bubble shut, stores the step in static
 * state, instantiates the template for its side and then adds the blind, and for a level's step
 * the lifted cells and the arrow as well. A touch or a request to hide starts one closing task,
 * which returns the cells and fades the bubble; it ends in the same last step as a forced close.
 * The interface arrow finds its target by a static name and measures it anew after each frame.
 */
#include "mechanics/tutorial/TutorialHint.h"

#include "app/scenes/SceneManager.h"
#include "base/Log.h"
#include "board/PlayPanel.h"
#include "board/views/CellsLayer.h"
#include "board/views/FieldLayer.h"
#include "board/views/GemView.h"
#include "board/views/GemsLayer.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "level/LevelData.h"
#include "ui/windows/InterfacePanel.h"
#include "ui/windows/MapGestures.h"

REGISTER_COMPONENT(TutorialHint);

namespace {

constexpr char kBlindTemplate[] = "Tutorial/Blind", kBlindWuiTemplate[] = "Tutorial/BlindWUI";
constexpr char kArrowTemplate[] = "Tutorial/Arrow", kDefaultSide[] = "lower_left";
constexpr int kBlindWuiDepth = -10, kMapBlindWuiDepth = 6;
constexpr float kArrowZ = -60, kArrowStepTime = 0.02f, kArrowAlphaStep = 0.02f;
// Above and right of the book button, in the bottom left corner.
constexpr float kAloneUprightDistance = 250;
constexpr Vec3 kTaleContentLandscape{-330, -140, 0}, kTaleContentPortrait{-40, -410, 0};
constexpr char kTaleTextKey[] = "tutorial-first-tale", kScoreTitle[] = "ScoreTitleTF";

// The distance for one step of the jump, not for a second; Jumping adds it after each wait.
Vec3 ArrowDelta(TutorialArrowDirection direction) {
  constexpr float speed = TutorialHint::TUTORIAL_ARROW_SPEED;
  switch (direction) {
    case TutorialArrowDirection::up: return {0, speed, 0};
    case TutorialArrowDirection::right: return {speed, 0, 0};
    case TutorialArrowDirection::down: return {0, -speed, 0};
    case TutorialArrowDirection::left: return {-speed, 0, 0};
    case TutorialArrowDirection::unknown: break;
  }
  return Vec3(0);
}

// The arrow's art points down.
float ArrowTurn(TutorialArrowDirection direction) {
  switch (direction) {
    case TutorialArrowDirection::up: return 180;
    case TutorialArrowDirection::right: return 90;
    case TutorialArrowDirection::left: return -90;
    default: return 0;
  }
}

// Where a bubble goes in the level's HUD: the container whose first child it is anchored to, the side of that child,
// and the corner of the bubble that sits there.
struct Placement {
  const char* container;
  Side side, corner;
};

// Landscape first picks out the two left sides and sends everything else to the right panel.
// Portrait tests for three sides, and its last return takes the upper right together with any side
// that matches no test.
Placement PlacementFor(const TutorialBubbleData& data, bool portrait) {
  if (!portrait) {
    if (data.LowerLeftSided()) return {"LeftPanelAnchor", Side::BottomRight, Side::BottomRight};
    if (data.UpperLeftSided()) return {"LeftPanelAnchor", Side::TopRight, Side::TopRight};
    return {"RightPanelAnchor", Side::BottomLeft, Side::BottomLeft};
  }
  if (data.UpperLeftSided()) return {"TopPanelAnchor", Side::BottomLeft, Side::TopLeft};
  if (data.LowerLeftSided()) return {"BottomPanelAnchor", Side::TopLeft, Side::BottomLeft};
  if (data.LowerRightSided()) return {"BottomPanelAnchor", Side::TopRight, Side::BottomRight};
  return {"TopPanelAnchor", Side::TopRight, Side::TopRight};
}

}  // namespace

void TutorialHint::Fields(FieldList& fields) {
  fields("bubbleLabel", bubbleLabel)("hintUiPanel", hintUiPanel)("anchor", anchor);
}

// The pointer reaches into the shared step, so don't keep it past the next step shown, which may
// free the vector.
const std::vector<TutorialCell>* TutorialHint::TutorialCells() { return _step ? &_step->activeCells : nullptr; }

Ref<TutorialHint> TutorialHint::ShowBubble(const TutorialBubbleData& data) {
  // A copy, because BubbleReposition reads it again on the first frame and at screen turns, when
  // the caller's data may be gone.
  _bubbleData = std::make_shared<TutorialBubbleData>(data);
  std::string path = kTemplatePrefix + data.screenSide;
  if (!Templates::Exists(path)) {
    Log::Error("There is no speech bubble for the side \"{}\"", data.screenSide);
    path = std::string(kTemplatePrefix) + kDefaultSide;
  }
  Node& bubbleNode = Instantiate(path, InterfacePanel().get());
  bubbleNode.scale = Vec3(1);
  TutorialHint& bubble = bubbleNode.Get<TutorialHint>();
  // The bubble holds its own reference, so its step outlives a change of `_step` for as long as
  // the bubble needs it.
  bubble.step = _step;
  if (!data.textKey.empty() && bubble.bubbleLabel) bubble.bubbleLabel->SetKey(data.textKey);
  // Away from a level nothing else lays the bubble out again when the screen turns.
  if (!PlayPanel::instance && SceneManager::instance)
    SceneManager::instance->onScreenOrientationChange.Add(&bubble, &TutorialHint::OrientationChanged);
  return &bubble;
}

Ref<TutorialHint> TutorialHint::Replace(const TutorialStep& shown) {
  // The last bubble goes first, so that it returns its own cells and no closing of its raises anything later.
  if (const Ref<TutorialHint> last = instance) {
    // A closing may be waiting halfway through its fade. Its tasks are stopped first so that it
    // does not carry on beside the forced close.
    last->StopTasks();
    last->ForceHide();
  }
  _step = std::make_shared<TutorialStep>(shown);
  return ShowBubble(shown.bubbleData);
}

Ref<TutorialHint> TutorialHint::Show(const TutorialStep& shown) {
  const Ref<TutorialHint> bubble = Replace(shown);
  bubble->isHighlited = false;
  bubble->HighlightCells();
  // False means that a touch closes the bubble without opening the map.
  bubble->StartShow(false);
  bubble->ShowArrowOnCells();
  bubble->ShowBlind();
  return bubble;
}

Ref<TutorialHint> TutorialHint::Show(const TutorialStep& shown, Node* highlightObject) {
  const Ref<TutorialHint> bubble = Replace(shown);
  // With this set, StandClearOf notes its point but leaves the content where it is.
  bubble->parentSetIsDone = true;
  bubble->ShowBlind(shown.isWui, highlightObject);
  if (shown.bubbleData.textKey == kTaleTextKey) {
    if (SceneManager::instance)
      SceneManager::instance->onScreenOrientationChange.Add(bubble.get(), &TutorialHint::OrientationChangerForTale);
    // The event comes only when the screen turns, so the content is placed by hand for the way up
    // it has now.
    bubble->OrientationChangerForTale(Screen::orientation());
  }
  return bubble;
}

void TutorialHint::OnCreate() {
  instance = this;
  // OnFrame may still see a release that happened in this frame, so a touch just let go counts as
  // an earlier one too.
  touchBeforeShown = Input::PointerHeld() || Input::PointerReleased();
  shownInFrame = Time::frame();
  if (const Ref<Node> content = node().FindChild("Content")) templateContentPlace = Vec2(content->position);
}

void TutorialHint::OnFirstFrame() { BubbleReposition(Screen::orientation()); }

void TutorialHint::OnFrame() {
  // Only a press after the bubble's first frame begins a touch that may close it. Shown in frame
  // 500 under a held finger, the bubble ignores the release in frame 510; a press in frame 520
  // clears the flag, and the release after it starts the closing.
  if (Input::PointerPressed() && Time::frame() != shownInFrame) touchBeforeShown = false;
  if (ignoreTouch || closing || touchBeforeShown || !Input::PointerReleased()) return;
  // A step that waits for the board ends only there: closing it on a touch would leave no cell to play.
  if (step && (step->important || step->WaitsForBoard())) return;
  StartClosing(0, loadMapByTouch);
}

void TutorialHint::OnDisable() { StopFollowingOrientation(); }

// Both handlers are removed without noting which were added. The closings and OnDisable all call
// this, so it can run more than once for a bubble.
void TutorialHint::StopFollowingOrientation() {
  if (!SceneManager::instance) return;
  SceneManager::instance->onScreenOrientationChange.Remove(this, &TutorialHint::OrientationChanged);
  SceneManager::instance->onScreenOrientationChange.Remove(this, &TutorialHint::OrientationChangerForTale);
}

void TutorialHint::StartShow(bool mapShow) {
  if (SceneManager::instance)
    SceneManager::instance->onScreenOrientationChange.Add(this, &TutorialHint::OrientationChanged);
  loadMapByTouch = mapShow;
  // Closing fades through this panel; if none is found, the bubble goes without a fade.
  if (!hintUiPanel) hintUiPanel = node().Find<Panel>();
}

void TutorialHint::SetText(const std::string& text) {
  if (bubbleLabel) bubbleLabel->SetText(text);
}

// ---- Blind

void TutorialHint::ShowBlind() {
  Destroy(blind.get());
  if (step && step->isWui) {
    Node& made = Instantiate(kBlindWuiTemplate, &node());
    // The blind is a child of the bubble, so its place is set in world terms, whatever the
    // bubble's own offset.
    made.SetWorldPosition(Vec3(0));
    blind = &made;
    // Within the bubble it sorts among the bubble's own widgets, under them.
    if (const Ref<Panel> own = made.Find<Panel>()) DestroyNow(own.get());
    blindSpriteWUI = made.FindBelow<Widget>();
    if (blindSpriteWUI) blindSpriteWUI->depth = kBlindWuiDepth;
    return;
  }
  ShowBoardBlind();
}

void TutorialHint::ShowBoardBlind() {
  const Ref<PlayPanel> board = PlayPanel::instance;
  Node& made = Instantiate(kBlindTemplate, board ? &board->node() : nullptr);
  made.position = {0, 0, kBlindZ};
  blind = &made;
  blindSprite = made.FindBelow<Widget>();
}

void TutorialHint::ShowBlind(bool isWUITutorial, Node* highlightObject) {
  Destroy(blind.get());
  if (!isWUITutorial) return ShowBoardBlind();
  Node& made = Instantiate(kBlindWuiTemplate, highlightObject);
  made.SetWorldPosition(Vec3(0));
  made.scale = Vec3(1);
  blind = &made;
  if (const Ref<Widget> sprite = made.FindBelow<Widget>()) sprite->depth = kMapBlindWuiDepth;
  MapGestures::Suspend();
}

// ---- Cells

void TutorialHint::HighlightCells() {
  const Ref<PlayPanel> board = PlayPanel::instance;
  // The flag keeps cells from being lifted twice, which would record a raised depth as the
  // original one.
  if (!step || step->highlightCells.empty() || isHighlited || !board || !board->level) return;
  isHighlited = true;
  // Tiles lie behind the board's origin, so everything moves by as much more, and keeps its order.
  const float lift = kHighlightLift + (board->fieldLayer ? board->fieldLayer->node().position.z : 0);
  const auto raise = [&](Node* view) {
    if (!view) return;
    lifted.push_back({view, view->position.z, lift});
    view->position.z -= lift;
  };
  for (const TutorialCell& place : step->highlightCells) {
    // A script names a cell by x and y, while the grid is asked by row and then column, hence the
    // swapped order.
    CellData* cell = board->level->cells.At(place.y, place.x);
    if (!cell) continue;
    if (board->cellsLayer) {
      const auto view = board->cellsLayer->cellViews.find(cell);
      if (view != board->cellsLayer->cellViews.end() && view->second) raise(&view->second->node());
    }
    if (cell->gem) {
      if (const Ref<GemView> gem = board->gemsLayer ? board->gemsLayer->FindView(cell->gem) : nullptr)
        raise(&gem->node());
    }
    if (board->fieldLayer) {
      const auto& tiles = board->fieldLayer->fieldBgTransforms;
      if (cell->row < static_cast<int>(tiles.size()) && cell->col < static_cast<int>(tiles[cell->row].size()))
        raise(tiles[cell->row][cell->col].get());
    }
  }
}

// What has moved on or gone since, such as a gem swapped away or a board left behind, is passed over.
void TutorialHint::CellsReturn() {
  // The exchange empties the list, so a second call finds nothing to return. A view lifted by 26
  // from -2 must still be at exactly -28 to go back to -2; the comparison can be exact because the
  // same subtraction put it there.
  for (const Lifted& each : std::exchange(lifted, {})) {
    if (each.view && each.view->position.z == each.original - each.lift) each.view->position.z = each.original;
  }
}

// ---- Arrow

void TutorialHint::ShowArrowOnCells() {
  if (!step) return;
  // A screen turn runs this again, so the old arrow goes before a new one is made at the cell's
  // new place. The old arrow's Jumping task ends once its reference is empty.
  Destroy(arrow.get());
  arrow = nullptr;
  const std::optional<TutorialArrowDirection> direction = step->arrow.Direction();
  const Ref<PlayPanel> board = PlayPanel::instance;
  if (!direction || *direction == TutorialArrowDirection::unknown || !board || !board->level) return;
  CellData* cell = board->level->cells.At(step->arrow.originCell.y, step->arrow.originCell.x);
  if (!cell) return;
  Node& made = Instantiate(kArrowTemplate, &board->node());
  const Vec3 cellPlace = board->GetCellViewGlobalPosition(cell);
  // Only x and y come from the cell. The depth is taken from the board, so the arrow stands
  // equally far forward over a lifted cell and an ordinary one.
  made.SetWorldPosition({cellPlace.x, cellPlace.y, board->node().worldPosition().z + kArrowZ});
  made.rotation = ArrowTurn(*direction);
  arrow = &made;
  if (!step->arrow.stationary) Run(Jumping(arrow, ArrowDelta(*direction)));
}

// The arrow moves and fades together, then snaps back to its start at full alpha. At 0.02 a step
// the alpha lasts about 50 steps, roughly a second, in which the arrow covers about 60 units. The
// task has no end of its own and runs until the arrow is gone or the tasks are stopped.
Task TutorialHint::Jumping(Ref<Node> movingArrow, Vec3 delta) {
  const Vec3 start = movingArrow->position;
  float alpha = 1;
  movingArrow->alpha = alpha;
  while (movingArrow) {
    co_await Seconds(kArrowStepTime);
    // The arrow may have been destroyed during the wait, so it is tested again before it is
    // touched.
    if (!movingArrow) break;
    movingArrow->position += delta;
    alpha -= kArrowAlphaStep;
    if (alpha <= 0) {
      movingArrow->position = start;
      alpha = 1;
    }
    movingArrow->alpha = alpha;
  }
}

// ---- Orientation

void TutorialHint::OrientationChanged(ScreenOrientation orientation) {
  // Hide has already taken the arrow away, and a turn during the fade must not bring it back.
  if (closing) return;
  ShowArrowOnCells();
  BubbleReposition(orientation);
}

void TutorialHint::OrientationChangerForTale(ScreenOrientation orientation) {
  if (const Ref<Node> content = node().FindChild("Content"))
    content->position = orientation == ScreenOrientation::Portrait ? kTaleContentPortrait : kTaleContentLandscape;
}

void TutorialHint::BubbleReposition(ScreenOrientation orientation) {
  if (!_bubbleData) return;
  // The step's own data comes first, since the static copy belongs to whichever bubble was shown
  // last.
  const TutorialBubbleData& data = step ? step->bubbleData : *_bubbleData;
  const bool portrait = orientation == ScreenOrientation::Portrait;
  const float s = portrait ? data.portraitScale : data.landscapeScale;
  // The sign of x is kept, so a mirrored bubble stays mirrored: a scale of -1 with a factor of 0.8
  // becomes -0.8.
  node().scale = {s * (node().scale.x < 0 ? -1.f : 1.f), s, 1};
  if (!PlayPanel::instance || !anchor) {
    // StandClearOf converts its point through this node's transform, so it has to run after the
    // scale is set.
    if (clearOf) StandClearOf(*clearOf);
    return;
  }

  Placement placement = PlacementFor(data, portrait);
  // Only the side and the corner change here; the container stays the one chosen for the step's
  // side.
  if (!portrait && step && step->highlightGui == kScoreTitle) placement.side = placement.corner = Side::Right;
  const Ref<Node> container = Scene::Find(placement.container);
  const Ref<Widget> target = container && container->childCount() > 0 ? container->ChildAt(0).Find<Widget>() : nullptr;
  if (!target) return Log::Warning("The speech bubble finds no {} to stand by", placement.container);
  anchor->target = target;
  anchor->side = placement.side;
  // The bubble's content is drawn round its middle: it moves so that the chosen corner stands on the anchor.
  if (const Ref<Node> content = node().FindChild("Content")) {
    if (const Ref<Widget> frame = content->Find<Widget>()) {
      // For a corner at fraction (1, 0) and a frame of 400 by 200, the content moves by (0.5 - 1)
      // * 400 = -200 and (0.5 - 0) * 200 = 100.
      const Vec2 corner = Pivot(placement.corner).fraction;
      content->MoveTo((Vec2(0.5f) - corner) * frame->size);
    }
  }
  anchor->SetEnabled(false);
  anchor->SetEnabled(true);
  anchor->Reposition();
}

// A bubble alone stands in the half of the screen away from the point: above or below it when the screen is upright,
// beside it otherwise.
void TutorialHint::StandClearOf(Vec2 interfacePoint) {
  clearOf = interfacePoint;
  const Ref<Node> content = node().FindChild("Content");
  if (!content || parentSetIsDone) return;
  // The point is brought into the bubble's own space, where the signs of x and y tell which half
  // it lies in. Upright, a point at y -300 sends the content up to 250.
  const Vec2 point = node().toWorld().Inverse().Apply(interfacePoint);
  if (Screen::IsPortrait()) {
    content->MoveTo({0, point.y < 0 ? kAloneUprightDistance : -kAloneUprightDistance});
  } else {
    // The upright placement sets x to 0, so the sideways distance comes from the place noted at
    // creation. Taking its absolute value lets the template stand on either side.
    const Vec2 place = templateContentPlace;
    content->MoveTo({point.x > 0 ? -std::abs(place.x) : std::abs(place.x), place.y});
  }
}

// ---- Closing

void TutorialHint::Hide() {
  if (finished || closing) return;
  StartClosing(kHideDelay, false);
  Destroy(arrow.get());
  arrow = nullptr;
}

void TutorialHint::StartClosing(float delay, bool mapShow) {
  // A second touch during the fade starts nothing: one closing, one `onDestroy`.
  if (closing || finished) return;
  closing = true;
  Run(Closing(delay, mapShow));
}

// An important step gives its cells back before the delay, any other step after it. A closing that
// leads to the map skips the waits before and after the fade, but not the fade itself.
Task TutorialHint::Closing(float delay, bool mapShow) {
  const bool important = step && step->important;
  if (important) CellsReturn();
  if (!mapShow) co_await Seconds(delay);
  if (step && !important) CellsReturn();
  if (hintUiPanel) {
    // At the default step of 0.1 every 0.05 s, the fade takes about ten rounds, or half a second.
    // The step is a static that can be set from outside, and it must be above zero for this loop
    // to end.
    while (hintUiPanel->alpha() > 0) {
      co_await Seconds(DECREMENT_ALPHA_TIME);
      hintUiPanel->SetAlpha(hintUiPanel->alpha() - decrementAlphaCoeficient);
      FadeBlind(decrementAlphaCoeficient);
      // Each callback is emptied before it runs, so it is called once although the loop comes by
      // again. The first runs after the first step of the fade, and the next dialog starts while
      // the last of this bubble is still visible.
      if (onStartFadeOut) std::exchange(onStartFadeOut, nullptr)();
      if (hintUiPanel->alpha() < 0.2f && nextDialog) std::exchange(nextDialog, nullptr)();
    }
  }
  StopFollowingOrientation();
  MapGestures::Suspend();
  RemoveBlindAndArrow();
  if (!mapShow) co_await Seconds(TimeToWaitAfterHide);
  Finish(mapShow);
}

void TutorialHint::FadeBlind(float amount) {
  const Ref<Widget>& sprite = step && step->isWui ? blindSpriteWUI : blindSprite;
  if (sprite) sprite->node().alpha -= amount;
}

void TutorialHint::RemoveBlindAndArrow() {
  if (blindSprite) Destroy(&blindSprite->node());
  if (blindSpriteWUI) Destroy(&blindSpriteWUI->node());
  Destroy(arrow.get());
  arrow = nullptr;
}

// Does without waiting what Closing spreads over time. It tests `finished` and not `closing`, so
// it can cut short a fade that has begun.
void TutorialHint::ForceHide() {
  if (finished) return;
  CellsReturn();
  FadeBlind(1);
  if (onStartFadeOut) std::exchange(onStartFadeOut, nullptr)();
  if (hintUiPanel) hintUiPanel->SetAlpha(0);
  // The next dialog may show another step, and so come back into this method for the same bubble.
  // The callback is already empty by then, and the lifted cells have been returned.
  if (nextDialog) std::exchange(nextDialog, nullptr)();
  StopFollowingOrientation();
  MapGestures::Suspend();
  RemoveBlindAndArrow();
  Finish(false);
}

void TutorialHint::Finish(bool mapShow) {
  if (finished) return;
  // Set before the event is raised, so a handler that closes the bubble again does nothing.
  finished = true;
  onDestroy.RaiseOnce();
  Destroy(&node());
  if (mapShow && SceneManager::instance) SceneManager::instance->ShowMap();
}

// ---- The interface arrow

REGISTER_COMPONENT(TutorialWUIArrowController);

void TutorialWUIArrowController::Fields(FieldList& fields) {
  fields("uiLandscape", uiLandscape)("uiPortrait", uiPortrait);
}

Ref<TutorialWUIArrowController> TutorialWUIArrowController::Create(const std::string& targetName) {
  if (targetName.empty()) return nullptr;
  const Ref<Node> target = Scene::Find(targetName);
  if (!target) {
    Log::Error("The tutorial points at \"{}\", which is not on the screen", targetName);
    return nullptr;
  }
  // OnChangeRotation looks the target up by this name, so it is set before that call. The name is
  // static, and every controller shares it.
  _targetName = targetName;
  Node& made = Instantiate(kTemplate, InterfacePanel().get());
  auto& controller = made.Get<TutorialWUIArrowController>();
  controller.OnChangeRotation(Screen::orientation());
  return &controller;
}

void TutorialWUIArrowController::Remove(const Ref<TutorialWUIArrowController>& controller) {
  if (controller) Destroy(&controller->node());
}

void TutorialWUIArrowController::OnChangeRotation(ScreenOrientation orientation) {
  const bool portrait = orientation == ScreenOrientation::Portrait;
  if (uiLandscape) uiLandscape->SetActive(!portrait);
  if (uiPortrait) uiPortrait->SetActive(portrait);
  // The layouts swap when the screen turns, so the node of that name is looked for again.
  const Ref<Node> target = Scene::Find(_targetName);
  // If the new layout has no node of that name, the previous target is kept.
  if (!target) return;
  node().scale = Vec3(1);
  targetWUIObject = target;
  // Places the arrow now, so that it does not wait for the end of the frame to reach its new
  // target.
  OnAfterFrame();
}

// The arrow stands at the edge of what it points at that faces the middle of the screen, and points at that edge.
void TutorialWUIArrowController::OnAfterFrame() {
  const Ref<Node> parent = node().parent();
  if (!targetWUIObject || !parent) return;
  const Rect box = WidgetBounds(*targetWUIObject, *parent);
  // A target whose bounds are empty has no edge to stand at, so its own position serves.
  if (box.empty()) return node().MoveToWorld(Vec2(targetWUIObject->worldPosition()));
  // The middle of the screen is converted into the parent's space, the one the box is measured in,
  // so that the two can be compared.
  const Vec2 middle = parent->toWorld().Inverse().Apply(UICamera::ScreenToWorld(Screen::size() / 2.f));
  if (Screen::IsPortrait()) {
    // A box from y -300 to -200 with the middle at 0 lies below it: the arrow goes to the top edge
    // at -200 and keeps its upright scale. Above the middle, it takes the bottom edge and is
    // flipped.
    const bool below = box.center().y < middle.y;
    node().MoveTo({box.center().x, below ? box.max.y : box.min.y});
    if (uiPortrait) uiPortrait->scale = {1, below ? 1.f : -1.f, 1};
  } else {
    const bool left = box.center().x < middle.x;
    node().MoveTo({left ? box.max.x : box.min.x, box.center().y});
    if (uiLandscape) uiLandscape->scale = {left ? 1.f : -1.f, 1, 1};
  }
}

void TutorialWUIArrowController::OnFirstFrame() {
  // Create has already set the arrow for the current way up, so only later turns need the event.
  if (SceneManager::instance)
    SceneManager::instance->onScreenOrientationChange.Add(this, &TutorialWUIArrowController::OnChangeRotation);
}

void TutorialWUIArrowController::OnDestroy() {
  if (SceneManager::instance)
    SceneManager::instance->onScreenOrientationChange.Remove(this, &TutorialWUIArrowController::OnChangeRotation);
}
