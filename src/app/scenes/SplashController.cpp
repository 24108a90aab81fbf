/*
 * Keeps one splash node alive across scene loads and refits its picture whenever the screen turns.
 */
#include "app/scenes/SplashController.h"

#include "app/scenes/SceneManager.h"
#include "app/texts/LocaleManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(SplashController);

void SplashController::Fields(FieldList& fields) { fields("texture", texture)("label", label); }

void SplashController::OnCreate() {
  instance = this;
  Scene::KeepAcrossLoads(node());
  label->SetText(LocaleManager::instance().GetItem("splash-label"));
  SceneManager::instance->onScreenOrientationChange.Add(this, &SplashController::UpdateOrientation);
  UpdateOrientation(Screen::orientation());
}

void SplashController::UpdateOrientation(ScreenOrientation orientation) {
  Node& back = texture->Child("Back");
  const bool upright = orientation == ScreenOrientation::Portrait;
  back.rotation = upright ? 0 : 90;
  const Vec2 size = back.Get<Widget>().box().size();
  // Turned by 90 degrees, the picture's sides swap: a 1080x1920 box on a 1920x1080 screen is
  // measured as 1920x1080, so both factors are 1.
  const Vec2 factors = Screen::size() / (upright ? size : Vec2(size.y, size.x));
  // The larger factor covers both directions, and doubling it leaves a margin.
  texture->scale = Vec3(2 * std::max(factors.x, factors.y));
}
