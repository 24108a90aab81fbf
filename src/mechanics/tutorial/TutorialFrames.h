#pragma once

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/Screen.h"

class Node;

// A frame of eight pieces of dusk round a square opening on the screen, for a tutorial to show where to look.
// Nothing shows it yet.
class TutorialHider {
public:
  static constexpr char kTemplate[] = "Tutorial/TutorialHider2";
  static constexpr float kSideThickness = 10;

  static TutorialHider& instance();

  // Around a point of the world, as the camera shows it.
  void Show(Vec3 targetPosition);
  void HiderResize();

  Ref<Node> hider;
  float areaSize = 100;  // The side of the opening.

private:
  Vec3 _lastTargetPosition{0};
};

// An arrow on the board's space by a rectangle, or on the interface by a point, that keeps its place when the screen
// turns. Nothing shows it yet.
class TutorialArrow : public Object {
public:
  static constexpr char kBoardTemplate[] = "Tutorial/TutorialArrow2", kInterfaceTemplate[] = "Tutorial/TutorialArrow";
  static constexpr float kBoardZ = -50;

  static TutorialArrow& instance();

  void Show(Rect rect, float rotation);
  void Show(Vec2 position);
  void Resize(Vec2 newPosition, bool useVector);
  void Hide();
  void UpdateOrientation(ScreenOrientation orientation);
  // Stops following the screen's turns.
  void Clear();

  Ref<Node> arrow;
  Rect lastRect;
  bool isVisible = false;

private:
  TutorialArrow();
  Vec3 BoardPlace() const { return {lastRect.min.x, -lastRect.min.y, kBoardZ}; }
};
