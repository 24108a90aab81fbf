#pragma once

#include "engine/Screen.h"
#include "engine/scene/Node.h"

// Zooms the board out while the screen is upright, so that creatures at its edges stay in view. The level's background
// keeps its size on the screen.
class sk2dCameraZoomResizer : public Component {
public:
  void Fields(FieldList& fields) override;
  void ResizePlayPanel(ScreenOrientation newOrientation);

  float playPanelScaleFactor = 0.85f;

protected:
  void OnEnable() override;
  void OnFirstFrame() override { ResizePlayPanel(Screen::orientation()); }
  void OnDisable() override;

private:
  float oldCameraZoom = 1;
  Vec3 oldBackgroundScale{1};
};
