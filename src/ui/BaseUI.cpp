/*
 * Sizes a scene's interface to the screen: it publishes and scales the panel at the start and at
 * each change of orientation, and stretches background pictures.
 */
#include "ui/BaseUI.h"

#include <algorithm>

#include "app/scenes/SceneManager.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(BaseUI);

float BaseUI::PanelScale(int screenWidth) {
  // The bounds differ in kind: 320 still gives 0.45, 639 gives 0.75, 640 and 1280 give 1, and 1281
  // gives 1.5.
  if (screenWidth <= 320) return 0.45f;
  if (screenWidth < 640) return 0.75f;
  return screenWidth <= 1280 ? 1 : 1.5f;
}

void BaseUI::Fields(FieldList& fields) { fields("uiRoot", uiRoot); }

void BaseUI::OnFirstFrame() {
  if (SceneManager::instance) SceneManager::instance->onScreenOrientationChange.Add(this, &BaseUI::UpdateOrientation);
  // The subscription reports later changes only, so the first layout is done by hand.
  UpdateOrientation(Screen::orientation());
}

void BaseUI::UpdateOrientation(ScreenOrientation /*newOrientation*/) {
  panelRune = node().Child("Panel");
  panelRune->scale = Vec3(PanelScale(Screen::width()));
}

void BaseUI::CoverScreen(Sprite* picture) const {
  if (!picture) return;
  Node& shown = picture->node();
  // Reset before the size check, so a picture without a size is left at scale 1.
  shown.scale = Vec3(1);
  const Vec2 size{picture->width(), picture->height()};
  if (size.x <= 0 || size.y <= 0) return;
  // The larger factor wins. With a ratio of 1, a 640x480 picture on a 1280x720 screen has 2 and
  // 1.5, takes 2 and overlaps in height.
  const float cover = std::max(ratio() * static_cast<float>(Screen::width()) / size.x,
                               ratio() * static_cast<float>(Screen::height()) / size.y);
  shown.scale = Vec3(cover, cover, 1);
}
