#pragma once

#include "board/views/looks/BaseGemViewState.h"

// The looks of the plain gem, of the special gems that matches make of it, and of the coin.

class SimpleGemViewState : public BaseGemViewState {
public:
  using BaseGemViewState::Blow;

  void Load(GemPtr shownGem, GemView& shownOn) override;
  void ShowHint() override;
  void Blow() override;
  void Cleanup() override { StopWobble(); }
  Ptr TransformOut() override;

  // Takes over a view that shows a plain gem.
  virtual void TransformInFromSimple(GemView& shownOn, GemPtr shownGem);

protected:
  // Adds what tells this kind from a plain gem.
  virtual void SwitchFromSimple() {}

private:
  Ptr HandOverTo(std::shared_ptr<SimpleGemViewState> next);
  void CleanupAfterTransformation();
  void StopWobble();
};

class LineGemViewState : public SimpleGemViewState {
public:
  using SimpleGemViewState::Blow;

  void Blow() override;
  void Cleanup() override;

protected:
  void SwitchFromSimple() override { ShowPolosatic(); }

private:
  void ShowPolosatic();
  void ShowPolosaticPart(const std::string& partName);
  void HidePolosatic();
};

class BombGemViewState : public SimpleGemViewState {
public:
  using SimpleGemViewState::Blow;

  void Blow() override;
  Ptr TransformOut() override;

protected:
  void SwitchFromSimple() override;
};

// A bomb between its two blasts: it pulses.
class SecondaryBombGemViewState : public BombGemViewState {
public:
  using BombGemViewState::Blow;

  void TransformFromBomb(GemView& shownOn, GemPtr shownGem);
  void Blow() override;
  void Cleanup() override;

private:
  void StopPulse();
};

class ColorBombGemViewState : public SimpleGemViewState {
public:
  using SimpleGemViewState::Blow;

  void ShowHint() override {}
  void Blow() override;
  void Cleanup() override;
  Ptr TransformOut() override;

protected:
  void SwitchFromSimple() override;
};

// A colour bomb that waits for its second blast looks no different.
class SecondaryColorBombGemViewState : public ColorBombGemViewState {
public:
  void TransformInFromColorBomb(GemView& shownOn, GemPtr shownGem);
};

class CoinGemViewState : public BaseGemViewState {
public:
  using BaseGemViewState::Blow;

  void Load(GemPtr shownGem, GemView& shownOn) override;
  void Blow() override;
  void Cleanup() override;

private:
  Ref<Node> magicWave;
};
