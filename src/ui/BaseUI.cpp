#include "ui/BaseUI.h"

#include "app/scenes/SceneManager.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(BaseUI);

float BaseUI::PanelScale(int screenWidth) {
  if (screenWidth <= 320) return 0.45f;
  if (screenWidth < 640) return 0.75f;
  return screenWidth <= 1280 ? 1 : 1.5f;
}

void BaseUI::Fields(FieldList& fields) { fields("uiRoot", uiRoot); }

void BaseUI::OnFirstFrame() {
  if (SceneManager::instance) SceneManager::instance->onScreenOrientationChange.Add(this, &BaseUI::UpdateOrientation);
  UpdateOrientation(Screen::orientation());
}

void BaseUI::UpdateOrientation(ScreenOrientation /*newOrientation*/) {
  panelRune = node().Child("Panel");
  panelRune->scale = Vec3(PanelScale(Screen::width()));
}
