#pragma once

#include "engine/Screen.h"
#include "engine/scene/Node.h"

class Sprite;

// The base of a scene's full-screen interface. It sits on the interface root, above the child "Panel", and follows the
// screen's orientation. Overrides of the steps and of UpdateOrientation call these first.
class BaseUI : public Component {
public:
  // The panel of the latest scene interface; collected things fly under it.
  static inline Ref<Node> panelRune;

  static float PanelScale(int screenWidth);

  void Fields(FieldList& fields) override;
  virtual void UpdateOrientation(ScreenOrientation newOrientation);
  // Interface units to one unit of the screen.
  float ratio() const { return uiRoot ? 1 / uiRoot->scale.y : 1; }

  Ref<Node> uiRoot;

protected:
  void OnFirstFrame() override;
  // Scales the picture, keeping its proportions, until it covers the screen. It may be missing.
  void CoverScreen(Sprite* picture) const;
};
