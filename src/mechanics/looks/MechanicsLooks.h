#pragma once

#include <string>

#include "board/views/looks/BaseGemViewState.h"

class Label;

// The looks of the clew, the bird, the timer bomb, the runes and the garbage.

// Each look hides what it showed when it lets its view go, since the board may give the view to another gem.

class ClewGemViewState : public BaseGemViewState {
public:
  using BaseGemViewState::Blow;

  void Load(GemPtr shownGem, GemView& shownOn) override;
  void Blow() override;
  void Cleanup() override;
};

class BirdGemViewState : public BaseGemViewState {
public:
  using BaseGemViewState::Blow;

  void Load(GemPtr shownGem, GemView& shownOn) override;
  void ShowHint() override;
  void Blow() override;
  void Cleanup() override;

private:
  void ShowPose(std::string_view pose);
  void PlayPose(std::string_view pose, Action onDone);

  Ref<Node> bird;
};

class TimerBombViewState : public BaseGemViewState {
public:
  using BaseGemViewState::Blow;

  void Load(GemPtr shownGem, GemView& shownOn) override;
  void Blow() override;
  void Cleanup() override;

  // Shows the gem's countdown.
  void updateTimer();

private:
  Ref<Node> timerBomb;
  Ref<Label> timer;
};

// A rune.
class GuidableGemViewState : public BaseGemViewState {
public:
  using BaseGemViewState::Blow;

  void Load(GemPtr shownGem, GemView& shownOn) override;
  void Blow() override;
  void Cleanup() override;
};

// A tile that shatters.
class GarbageGemViewState : public BaseGemViewState {
public:
  using BaseGemViewState::Blow;

  void Load(GemPtr shownGem, GemView& shownOn) override;
  void Blow(const ShowPartsFunc& showPartsFunc) override;
  void Cleanup() override;

protected:
  GarbageGemViewState(std::string tileSprite, int shards) : sprite(std::move(tileSprite)), shardCount(shards) {}

private:
  std::string sprite;
  int shardCount;
};

class MovableGarbageGemViewState : public GarbageGemViewState {
public:
  MovableGarbageGemViewState() : GarbageGemViewState("trach1", 7) {}
};

class AntilineGarbageGemViewState : public GarbageGemViewState {
public:
  AntilineGarbageGemViewState() : GarbageGemViewState("trach2", 9) {}
};
