#pragma once

#include "base/Ref.h"
#include "board/Queue.h"
#include "level/LevelTypes.h"

class GemView;
class LevelScene;

// What moves a gem's view one physics step at a time. Speeds are board units per step.

// One leg of a fall, straight or diagonal. The rules go on only when the view has got there.
class GemFallProcessor {
public:
  static void InitFallParameters(float newAcceleration, float newMaxSpeed, float newMaxDiagonalSpeed);

  // The target is (column x 70, row x 70).
  GemFallProcessor(GemPtr fallingGem, GemView* gemView, int toX, int toY, float delay, Action onArrival,
                   LevelScene* levelScene);

  // The scene steps a copy of this from now on.
  void Start() const;
  // True once the gem has arrived.
  bool Update();

private:
  void MoveSideways();

  static inline float acceleration = 0, maxSpeed = 0, maxDiagonalSpeed = 0;

  GemPtr gem;
  Ref<GemView> view;
  int targetX, targetY;
  float speed, dx, dy;
  bool leftDiag;
  Action callback;
  int startTimeStamp;
  Ref<LevelScene> scene;
};

// A fall through a portal: the gem vanishes at the entrance, shows at the exit, and arrives a step later.
class GemPortalFallProcessor {
public:
  GemPortalFallProcessor(CellData* sourceCell, CellData* exitCell, GemView* gemView, CellAction onExit,
                         Action onArrival, LevelScene* levelScene);

  // The scene steps a copy of this from now on.
  void Start() const;
  // True once the gem has arrived.
  bool Update();
  void Pause() { *paused = true; }
  void Resume() { *paused = false; }

private:
  static constexpr float acceleration = 2.5f, maxSpeed = 20;

  GemPtr gem;
  Ref<GemView> view;
  int targetY = 0;
  float speed, dy;
  Action callback;
  CellAction colorTransformFunc;
  std::shared_ptr<bool> paused = std::make_shared<bool>(false);  // Shared with the copy that runs.
  bool isOut = true;
  CellData* targetCell;
  Ref<LevelScene> scene;
};

// The dip of a gem that has landed.
class GemBounceProcessor {
public:
  GemBounceProcessor(GemView* gemView, float landSpeed);

  void Update();

  bool isActive = true;

private:
  Ref<GemView> view;
  int phase = 0, normalY, bounceShift;
};
