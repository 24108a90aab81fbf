#pragma once

#include "engine/Screen.h"
#include "engine/scene/Node.h"

class Panel;
class Widget;

// Darkens the whole interface but for a square window round one point of the map, and keeps the map from panning
// or zooming while it is up. Only the layer "Tutorial" takes touches meanwhile; the map's own tap handler still hears
// the tap that takes it away.
class TutorialWuiHider : public Component {
public:
  static constexpr float MASK_SIZE = 100;
  static constexpr float kPlaceDelay = 0.2f, kRedrawDelay = 0.5f;
  static constexpr float kFrameMargin = 12;  // The frame's glow runs this far inside its edge.
  static constexpr char kTemplate[] = "Tutorial/TutorialWuiHider";

  static bool IsActive() { return static_cast<bool>(_hider); }
  static void Show(Vec3 targetPosition);
  static void Hide();
  static void Redraw();

  void Fields(FieldList& fields) override;

  float maskSize = MASK_SIZE;
  Ref<Widget> _textureWidget;

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

private:
  void UpdateOrientation(ScreenOrientation orientation);
  void SetHiderSize();
  Task Reposition();

  static inline Ref<Node> _hider;
  static inline Vec3 _targetWorldPosition{0};
  static inline Ref<Node> _uiRoot;
  static inline float _panelAlpha = 0;
};
