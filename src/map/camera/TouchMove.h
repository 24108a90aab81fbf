#pragma once

#include <optional>

#include "engine/scene/Node.h"

class WorldCamera;

// Pans the shared camera over the map and keeps it inside; a double tap brings back the fitted zoom. While enabled it
// fits the map between the interface's two bars, and when disabled it gives the camera back as it was.
class TouchMove : public Component {
public:
  static constexpr float OFFSET = 110;
  static constexpr float kMapHeight = 620;

  static inline bool touchAvailable = false;
  static inline float defaultCamSize = 1;  // The fitted zoom.
  // Half the map's width, and half its height with OFFSET. Nothing moves until a map has set it.
  static inline std::optional<Vec2> limitVector;
  static inline bool ortographSizeReset = true;  // False while the zoom eases back to the fit.

  static void FocusOn(Vec2 objectPosition);
  // The double-tap test, run whenever a single touch ends.
  static void ResetCam();
  static void ResetCamPos();
  static void ZoomOut();

  void Fields(FieldList& fields) override;

protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

private:
  void ScaleToFit();
  void Fit(float panelHeight);
  void Pan();
  static void KeepInBounds();
  void EaseZoomBack() const;
  static bool ReturnToDefaultScale();
  // None off the map.
  static std::optional<Vec2> GetWorldPoint(Vec2 screenPoint);

  static inline Ref<WorldCamera> sk2dCam;
  static inline Vec3 startPos{0};
  static inline float timePrevTap = 0, timeCurrentTap = 0;
  static inline bool firstTapDone = false;

  float smoothCamSize = 20;
  bool lerpZoom = true;
  std::optional<Vec2> lastTouchPosition;
  float tempStartZF = 1;
};
