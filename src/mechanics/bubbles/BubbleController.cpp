/*
 * Counts a bubble's layers down with each hit and, when none is left, makes its gem plain again
 * and reports the burst to the level. Init must come before Hit, since it binds the gem and sets
 * the count. The burst plays on a node of its own, which BubbleBurst destroys once the animator
 * stops.
 */
#include "mechanics/bubbles/BubbleController.h"

#include "app/catalogs/Controls.h"
#include "board/PlayPanel.h"
#include "board/views/GemView.h"
#include "board/views/effects/Effects.h"
#include "engine/motion/Animator.h"
#include "engine/sprites/SpriteAnimator.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "level/LevelData.h"

REGISTER_COMPONENT(BubbleController);
REGISTER_COMPONENT(BubbleBurst);

void BubbleController::Fields(FieldList& fields) { fields("counterLabel", _counterLabel)("burstPref", burstPref); }

void BubbleController::Init(GemView& gemView, const std::optional<BubbleSaveData>& saveData) {
  _gemView = gemView;
  _layerCount = saveData ? saveData->currentLayerCount : PlayPanel::instance->level->levelLib->bubbleLayerCount;
  UpdateLabelCounter();
}

void BubbleController::UpdateLabelCounter() {
  _counterLabel->node().SetActive(_layerCount > 0);
  _counterLabel->SetText(std::to_string(_layerCount));
}

int BubbleController::LayerDecrementValue(bool isMatchHit) {
  const Controls& controls = *Controls::instance;
  return isMatchHit ? controls.bubbleLayerDecrementValueByMatch : controls.bubbleLayerDecrementValue;
}

void BubbleController::Hit(bool isMatchHit) {
  _layerCount -= LayerDecrementValue(isMatchHit);
  // The count can pass zero: 3 layers hit for 2 leave 1, and the next such hit gives -1.
  if (_layerCount <= 0) return Kill();
  UpdateLabelCounter();
  node().Get<Animator>().Play("hit");
}

void BubbleController::Kill() {
  if (!_gemView) return;
  PlayPanel& board = *PlayPanel::instance;
  // The effect is shown from this node, so it has to start before TransformGem destroys the node.
  DoBurstAnim();
  // The gem's change of look destroys this bubble.
  board.TransformGem(_gemView->gem, GemLibrary::instance->simpleItem(), false);
  // Uses the local `board` and no member, because this component may already be gone.
  board.level->IncreaseCurrentBurstBubbleCount(1);
}

void BubbleController::DoBurstAnim() { ShowEffect(burstPref.path, node()); }

void BubbleBurst::Fields(FieldList& fields) { fields("animator", _animator); }

void BubbleBurst::OnFrame() {
  if (!_animator->IsPlaying()) Destroy(node());
}
