#pragma once

#include "engine/scene/Node.h"

class AlphaTween;

// How a window comes and goes. It sits beside the window's controller, and keeps the window unseen until it opens.
class WindowAnimation : public Component {
public:
  virtual void Open(Action completeDelegate) = 0;
  virtual void Close(Action completeDelegate) = 0;
  // A running animation must not bring back a window that another one covers.
  virtual void SetHidden(bool /*hidden*/) {}

protected:
  void OnCreate() override { node().alpha = 0; }
};

// Fades the window, and lets it spring up from a little smaller.
class WindowAnimationFade : public WindowAnimation {
public:
  void Open(Action completeDelegate) override;
  void Close(Action completeDelegate) override;
  void SetHidden(bool hidden) override;

private:
  Ref<AlphaTween> fadeIn;
};

// Slides the window down to the middle of the screen, or in from its right side.
class WindowAnimationSlide : public WindowAnimation {
public:
  void Fields(FieldList& fields) override;
  void Open(Action completeDelegate) override;
  void Close(Action completeDelegate) override;

  Vec3 positionOpened{0}, positionClosed{0};
  bool isHorizontal = false;

private:
  void UpdatePositions();
};
