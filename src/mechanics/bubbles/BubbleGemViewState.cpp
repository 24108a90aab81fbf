/*
 * Puts a bubble on a gem and takes it off again. SwitchSimpleToBubble records the scales of the
 * gem and its selection frame before changing them, and Clear restores them. Blow, Cleanup and
 * TransformOut run Clear first, so the plain gem's own handling starts from the original scales.
 */
#include "mechanics/bubbles/BubbleGemViewState.h"

#include "board/views/GemView.h"
#include "level/gems/GemData.h"
#include "mechanics/bubbles/BubbleController.h"
#include "mechanics/bubbles/BubblesManager.h"

void BubbleGemViewState::SwitchSimpleToBubble() {
  constexpr float kShrink = 0.75f, kOnFood = 0.55f;
  Node &holder = view->node(), &selection = view->GetSelectionTransform();
  _initialGemScale = holder.scale;
  _initialSelectionScale = selection.scale;
  _bubble = Instantiate(BubblesManager::BubbleTemplate(), &holder);
  _bubble->name = "Bubble";

  // Food keeps its size and wears a small bubble; a plain gem shrinks into one as large as the cell, and its
  // selection frame keeps its size.
  if (view->IsPetFood()) {
    _bubble->SetScale(_bubble->scale.x * kOnFood);
    selection.scale = {kOnFood, kOnFood, 0};
  } else {
    holder.SetScale(holder.scale.x * kShrink);
    selection.SetScale(selection.scale.x / kShrink);
  }
  gem->bubbleController = _bubble->Get<BubbleController>();
  // The exchange empties the gem's saved data, so saved layers are restored only once.
  gem->bubbleController->Init(*view, std::exchange(gem->bubbleSaveData, std::nullopt));
}

void BubbleGemViewState::Clear() {
  // Without a bubble the recorded scales may still be the defaults of 1, which must not overwrite
  // the gem's own.
  if (!_bubble) return;
  DestroyNow(_bubble);
  view->node().scale = _initialGemScale;
  view->GetSelectionTransform().scale = _initialSelectionScale;
}

void BubbleGemViewState::Blow() {
  Clear();
  SimpleGemViewState::Blow();
}

void BubbleGemViewState::Cleanup() {
  Clear();
  SimpleGemViewState::Cleanup();
}

BaseGemViewState::Ptr BubbleGemViewState::TransformOut() {
  Clear();
  return SimpleGemViewState::TransformOut();
}
