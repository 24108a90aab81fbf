/*
 * Keeps the views of the gems and starts their motions. gemViewList is the pool of views, busy or
 * free, while gemViews maps a gem in play to its view. CreateGemView takes a view from the pool
 * and enters it in the map. Unlist drops the map entry when a gem leaves, so that its view can
 * play its end, and TakeView reuses the view once its node is off. Swaps, bounces and spirals run
 * in the view; falls run in processors that call back.
 */
#include "board/views/GemsLayer.h"

#include <cmath>

#include "base/Error.h"
#include "base/Lists.h"
#include "board/GemProcessors.h"
#include "board/PlayPanel.h"
#include "board/views/BoardSpace.h"
#include "board/views/CellsLayer.h"
#include "board/views/effects/Effects.h"
#include "engine/templates/Fields.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"
#include "mechanics/bubbles/BubbleController.h"
#include "mechanics/mouse/MouseMechanics.h"
#include "mechanics/pets/BadGoodMechanics.h"

REGISTER_COMPONENT(GemsLayer);

using BoardSpace::kCellSize;

namespace {

// A timer bomb stays over the ice, where its count can be read.
float DepthAtRest(const GemData& gem) {
  // A gem may come without a cell, and then it takes the normal rest depth.
  const bool underIce = gem.cell && gem.cell->hasFetter && !GemLibrary::IsTimerBombItem(gem.libItem);
  return underIce ? GemView::kFetteredDepth : GemView::kRestDepth;
}

// A cell with both flags makes its gem food for both pets. The view changes even when the matching
// mechanics are absent; just the count is skipped.
void MakePetFood(GemView& view, const CellData& cell) {
  const PlayPanel& board = *PlayPanel::instance;
  if (cell.hasSphere) {
    if (board.goodMechanics) ++board.goodMechanics->count;
    view.ChangeToSphereView();
  }
  if (cell.hasCrystall) {
    if (board.badMechanics) ++board.badMechanics->count;
    view.ChangeToCrystallView();
  }
}

// What takes a view from one gem's cell to another's; y counts downwards.
Vec2 StepBetween(const GemData& from, const GemData& to) {
  // From row 3, column 2 to row 4, column 2 this gives (0, 70).
  return Vec2(to.cell->col - from.cell->col, to.cell->row - from.cell->row) * float{kCellSize};
}

// Runes are ruled out before the cell is read; any other gem passed in must have a cell.
bool TakesPartInWhirl(const GemData& gem) {
  return !gem.isRune() && !gem.cell->hasFetter && !gem.cell->isMechanicsBody;
}

// The phase, in whole degrees, at which a full spiral ends on that offset from its centre.
float PhaseTowards(Vec2 offset) { return glm::radians(std::trunc(glm::degrees(std::atan2(-offset.y, offset.x)))); }

}  // namespace

void GemsLayer::Fields(FieldList& fields) { fields("gemViewPrefab", gemViewPrefab); }

void GemsLayer::OnFirstFrame() {
  constexpr float kGlintInterval = 0.9f;
  Every("glint", kGlintInterval, kGlintInterval, [this] { GlintOneGem(); });
}

void GemsLayer::GlintOneGem() {
  constexpr std::size_t kStride = 37;  // A prime, so that the glint seems to wander at random.
  if (gemViewList.empty()) return;
  // Unless the list's size is a multiple of 37, the stride reaches each view before it repeats.
  // With 81 views the glint goes from 0 to 37, 74 and then 30. A turn that falls on a view without
  // a gem shows nothing.
  lastGlint = (lastGlint + kStride) % gemViewList.size();
  if (gemViewList[lastGlint]->gem) gemViewList[lastGlint]->ShowGlint();
}

Ref<GemView> GemsLayer::FindView(const GemPtr& gem) const {
  const auto entry = gemViews.find(gem);
  return entry == gemViews.end() ? nullptr : entry->second;
}

GemView& GemsLayer::ViewOf(const GemPtr& gem) const {
  if (const Ref<GemView> view = FindView(gem)) return *view;
  throw Error("A gem of kind {} has no view", gem ? gem->kindId() : 0);
}

void GemsLayer::Create() {
  gemViews.clear();
  for (const GemPtr& gem : LevelScene::levelData()->gems.list) CreateGemView(gem, gem->cell->col, gem->cell->row);
}

// Saved gems must not have views yet, or CreateGemView throws. The timer bombs are handed to the
// level in one list, after the loop has made the views.
void GemsLayer::LoadFromSave(LevelData& level) {
  GemList timerBombs;
  for (const GemPtr& gem : level.gems.list) {
    if (GemLibrary::IsTimerBombItem(gem->libItem)) timerBombs.push_back(gem);
    // A mouse lives on through an undo.
    if (!GemLibrary::IsMouseItem(gem->libItem)) CreateGemView(gem, gem->cell->col, gem->cell->row);
  }
  level.SetTimerBombs(std::move(timerBombs));
}

void GemsLayer::AddGem(GemPtr gem, int row, int col) {
  if (const Ref<GemView> view = CreateGemView(std::move(gem), col, row)) view->FadeInWhileFalling();
}

// The row and column say where the view starts, which may differ from the gem's cell when it is to
// fall in. A mouse gets no view here, so the result can be null.
Ref<GemView> GemsLayer::CreateGemView(GemPtr gem, int col, int row) {
  CellData* const cell = gem->cell;
  if (GemLibrary::IsMouseItem(gem->libItem)) {
    PlayPanel::instance->node().Add<MouseMechanics>().Load(cell);
    return nullptr;
  }
  // Thrown before TakeView, so that a refused gem takes no view out of the pool.
  if (gemViews.contains(gem)) throw Error("The gem at row {}, column {} has a view already", row, col);

  GemView& view = TakeView();
  view.node().position = BoardSpace::At(row, col, DepthAtRest(*gem));
  // The wish for a bubble passes from the gem to its cell once; a gem without a cell keeps it.
  if (cell && std::exchange(gem->bubbleForStart, false)) cell->hasBubbleStartPosition = true;
  view.Load(gem);
  gemViews[gem] = view;
  if (!cell) return view;

  MakePetFood(view, *cell);
  if (cell->isMechanicsBody) view.node().Child("gem").SetActive(false);
  // Put off because DestroyGem takes the gem out of the level's list, which Create or LoadFromSave
  // may still be walking.
  if (cell->isNoExist) AfterFrames(2, [this, doomed = Ref(view)] { DestroyGem(*doomed); });
  return view;
}

// A view whose gem has left still counts as busy while its node is on. The pool grows when no view
// is free.
GemView& GemsLayer::TakeView() {
  for (const Ref<GemView>& view : gemViewList) {
    if (view->node().IsActive()) continue;
    view->Reset();
    view->node().SetActive(true);
    return *view;
  }
  return *gemViewList.emplace_back(Instantiate(*gemViewPrefab, &node()).Get<GemView>());
}

void GemsLayer::Clear() {
  for (const auto& [gem, view] : std::exchange(gemViews, {})) view->Cleanup();
}

// The local pointer keeps the gem alive while the level and the map let go of it. The cell's own
// view goes too, so later ViewOf calls for that cell throw. A view that has already lost its gem
// is just taken out of the pool and destroyed.
void GemsLayer::DestroyGem(GemView& view) {
  if (const GemPtr gem = view.gem) {
    auto& cellViews = PlayPanel::instance->cellsLayer->cellViews;
    if (const auto entry = cellViews.extract(gem->cell)) Destroy(entry.mapped()->node());
    gem->cell->gem = nullptr;
    LevelScene::levelData()->gems.RemoveGem(gem);
    gemViews.erase(gem);
  }
  RemoveFirst(gemViewList, &view);
  Destroy(view.node());
}

// From here on FindView returns null for the gem and Clear passes its view by, but the view stays
// in the pool.
Ref<GemView> GemsLayer::Unlist(const GemPtr& gem) {
  const auto entry = gemViews.extract(gem);
  return entry ? entry.mapped() : nullptr;
}

void GemsLayer::BlowGem(GemPtr gem) { NutFlyOutAndRemove(std::move(gem), nullptr); }

void GemsLayer::BirdFly(GemPtr gem) {
  if (const Ref<GemView> view = Unlist(gem)) view->BlowAndSelfRemove();
}

// If the gem has no view, the callback is not called.
void GemsLayer::NutFlyOutAndRemove(GemPtr gem, Action onClearCallback) {
  if (const Ref<GemView> view = Unlist(gem)) {
    view->BlowAndSelfRemove(PlayPanel::instance->ShowParts, std::move(onClearCallback));
  }
}

void GemsLayer::SilentRemoveGem(GemPtr gem) {
  if (const Ref<GemView> view = Unlist(gem)) view->Cleanup();
}

void GemsLayer::ShowHint(const GemPtr& gem) {
  if (const Ref<GemView> view = FindView(gem)) view->ShowHint();
}

// The view stays where it is and changes its gem, so the map entry moves to the new key. Bubble
// data is copied over before the old gem is let go.
void GemsLayer::TransformColor(GemPtr oldGem, GemPtr newGem) {
  GemView& view = ViewOf(oldGem);
  if (oldGem->bubbleController) newGem->bubbleSaveData = oldGem->bubbleController->GetSaveData();
  gemViews.erase(oldGem);
  view.Reload(newGem);
  gemViews[newGem] = view;
  ShowEffect("SpecialEffects/Twinkle", view.node());
}

// Must run while both gems still point to the cells they leave. From column 2 to column 3 the step
// is 70, so the first gem moves by 70 and the second by -70. Both moves last equally long, and the
// one started second carries the callback.
void GemsLayer::AnimateSwap(GemPtr primaryGem, GemPtr secondaryGem, Action callback, bool backMode,
                            float timeAdjustment) {
  const Vec2 step = StepBetween(*primaryGem, *secondaryGem);
  GemView& primary = ViewOf(primaryGem);
  primary.node().SetSiblingIndex(node().childCount());  // The gem in the player's hand passes in front.
  primary.AnimatePosition(step.x, step.y, backMode, timeAdjustment, nullptr);
  ViewOf(secondaryGem).AnimatePosition(-step.x, -step.y, backMode, timeAdjustment, std::move(callback));
}

// Moves the single gem one cell to the right.
void GemsLayer::AnimateSwap(GemPtr primaryGem, Action callback, bool backMode, float timeAdjustment) {
  ViewOf(primaryGem).AnimatePosition(kCellSize, 0, backMode, timeAdjustment, std::move(callback));
}

void GemsLayer::AnimateMovingGemsSwap(GemPtr primaryGem, GemPtr secondaryGem, Action callback) {
  // The callback may swap, match and drop both gems, so it must wait until both stand still.
  AnimateSwap(std::move(primaryGem), std::move(secondaryGem), std::move(callback), false, 0);
}

// The gem must already belong to the target cell, since its view is looked up there. Without a
// view the callback never runs. Settling first ends a bounce that would otherwise go on moving the
// gem.
void GemsLayer::DropDownGem(CellData* targetCell, CellCallback callback, CellData* callbackCellData) {
  const Ref<GemView> view = FindView(targetCell->gem);
  if (!view) return;
  view->Settle();
  GemFallProcessor(
      targetCell->gem, view, targetCell->col * kCellSize, targetCell->row * kCellSize, 0,
      [callback = std::move(callback), callbackCellData] { Call(callback, callbackCellData); },
      PlayPanel::instance->scene)
      .Start();
}

// Unlike DropDownGem, this throws if the gem has no view.
void GemsLayer::DropPortalGem(CellData* sourceCell, CellData* targetCell, CellCallback colorTransformFunc,
                              CellCallback callback, CellData* callbackCellData) {
  GemView& view = ViewOf(targetCell->gem);
  view.Settle();
  ShowEffect("SpecialEffects/Twinkle", view.node());
  GemPortalFallProcessor(
      sourceCell, targetCell, &view, std::move(colorTransformFunc),
      [callback = std::move(callback), callbackCellData] { Call(callback, callbackCellData); },
      PlayPanel::instance->scene)
      .Start();
}

// The depth is worked out anew, because the cell reached may have ice where the last had none.
void GemsLayer::LandGem(const GemPtr& target) {
  ViewOf(target).node().position = BoardSpace::At(target->cell, DepthAtRest(*target));
}

void GemsLayer::BounceGem(const GemPtr& target, float landSpeed) {
  if (const Ref<GemView> view = FindView(target)) {
    view->AnimateBounce(std::make_unique<GemBounceProcessor>(view, landSpeed));
  }
}

// The centre is given with y downwards and negated for board coordinates: centerY 210 becomes
// -210.
void GemsLayer::WhirlInShuffleGems(int centerX, int centerY, Action callback) {
  Whirl({centerX, -centerY}, false, std::move(callback));
}

void GemsLayer::WhirlOutShuffleGems(int centerX, int centerY, Action callback) {
  Whirl({centerX, -centerY}, true, std::move(callback));
}

void GemsLayer::Whirl(Vec2 center, bool outwards, Action callback) {
  // Starts at 1 so that the callback can't run while spirals are still being started. Two gems
  // raise it to 3, the call after the loop makes it 2, and the second gem to finish brings it to
  // 0. With no gem taking part, the callback runs before Whirl returns.
  const auto whirling = std::make_shared<int>(1);
  const Action countDown = [whirling, callback] {
    if (--*whirling == 0) Call(callback);
  };
  for (const auto& [gem, view] : gemViews) {
    if (!TakesPartInWhirl(*gem)) continue;
    // Going out, the path is measured to the gem's cell, which may be new after the shuffle; going
    // in, from where the view stands. Half the length is the growth per turn, as a spiral makes
    // two turns.
    const Vec2 offset = Vec2(outwards ? BoardSpace::At(gem->cell) : view->node().position) - center;
    ++*whirling;
    view->AnimateSpiral({center, glm::length(offset) / 2, PhaseTowards(offset), outwards}, countDown);
  }
  countDown();
}
