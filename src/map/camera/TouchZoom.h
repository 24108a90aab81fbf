#pragma once

#include "engine/scene/Node.h"

// Zooms the camera on its node by pinches, no further out than the map's fit.
class TouchZoom : public Component {
public:
  static inline bool touchAvailable = false;
  static inline bool zoomPhase = false;    // Two fingers are down.
  static inline float minScale = 1;        // The fitted zoom.
  static inline float tempZoomFactor = 1;  // The zoom that the camera is easing to.

  static float GetMaxScale() { return _maxScalePortrait; }

  void Fields(FieldList& fields) override;
  // Takes the camera's present zoom as the fit.
  void Refresh();

protected:
  void OnFrame() override;

private:
  static inline float _maxScalePortrait = 0;

  float maxScaleLandscape = 1.5f, maxScalePortrait = 2.5f;
  float sk2dCamSpeed = 0.005f;  // Zoom for each unit that the fingers spread.
};
