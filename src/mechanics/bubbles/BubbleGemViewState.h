/*
 * Declares the look of a gem in a bubble: the plain look plus a bubble node and the two scales to
 * restore afterwards.
 */
#pragma once

#include "base/Math.h"
#include "board/views/looks/GemLooks.h"

// A plain gem, shrunken inside a bubble.
class BubbleGemViewState : public SimpleGemViewState {
public:
  using SimpleGemViewState::Blow;

  void Blow() override;
  void Cleanup() override;
  Ptr TransformOut() override;

protected:
  void SwitchFromSimple() override { SwitchSimpleToBubble(); }

private:
  void SwitchSimpleToBubble();
  void Clear();

  Ref<Node> _bubble;
  Vec3 _initialGemScale{1}, _initialSelectionScale{1};
};
