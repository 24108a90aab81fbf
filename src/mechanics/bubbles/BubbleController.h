#pragma once

#include <optional>

#include "engine/templates/Templates.h"
#include "mechanics/bubbles/BubbleSaveData.h"

class GemView;
class Label;
class SpriteAnimator;

// The layers of one bubble. When none is left its gem is a plain gem again.
class BubbleController : public Component {
public:
  void Fields(FieldList& fields) override;

  // Without saved layers it has as many as the level gives a new bubble.
  void Init(GemView& gemView, const std::optional<BubbleSaveData>& saveData);
  void Hit(bool isMatchHit);
  static int LayerDecrementValue(bool isMatchHit);
  BubbleSaveData GetSaveData() const { return {_layerCount}; }

private:
  void UpdateLabelCounter();
  void Kill();
  void DoBurstAnim();

  Ref<Label> _counterLabel;
  Prefab burstPref;
  Ref<GemView> _gemView;
  int _layerCount = 1;
};

// The burst of a bubble, which goes when its clip has played.
class BubbleBurst : public Component {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnFrame() override;

private:
  Ref<SpriteAnimator> _animator;
};
