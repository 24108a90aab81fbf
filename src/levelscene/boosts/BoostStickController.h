#pragma once

#include "engine/scene/Node.h"

class AlphaTween;
class CellView;
class PositionTween;

// The wand of a boost that is aimed at a cell. It waits beside its button and then flies to the cell.
class BoostStickController : public Component {
public:
  void Fields(FieldList& fields) override;

  void Load(int id);
  // For a boost without a wand these two do nothing, and the callback is never called.
  void TryShow();
  // Calls back when the wand has arrived and faded, even if it was hidden on the way.
  void AnimateToCell(const CellView& cellView, Action callback);
  void Hide();

private:
  void SetNeedShow(int boostId);
  void SetView(int boostId);
  void AnimateAlphaForward();
  void AnimateAlphaReverse();

  Ref<PositionTween> positionAnimator;
  Ref<AlphaTween> alphaAnimator;
  Ref<Node> view;
  bool needShow = false;
};
