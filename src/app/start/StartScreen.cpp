/*
 * Shows one of two backgrounds, by which way up the screen is, and scales it until it covers the
 * screen. ChooseBack runs on creation and again on each turn. Resize measures the `back` it left,
 * so a choice must come first.
 */
#include "app/start/StartScreen.h"

#include "app/Main.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"

const char* RussianOrEnglish(const char* russian, const char* english) {
  return Main::GetApplicationSystemLanguage() == "ru" ? russian : english;
}

void StartScreen::Fields(FieldList& fields) {
  BaseUI::Fields(fields);
  fields("back_h", back_h)("back_v", back_v)("title", title);
}

void StartScreen::OnCreate() {
  BaseUI::OnCreate();
  ChooseBack(Screen::orientation());
  title->SetSprite(RussianOrEnglish("Textures/logo_rus", "Textures/logo_eng"));
}

void StartScreen::UpdateOrientation(ScreenOrientation newOrientation) {
  BaseUI::UpdateOrientation(newOrientation);
  ChooseBack(newOrientation);
}

void StartScreen::ChooseBack(ScreenOrientation orientation) {
  back = orientation == ScreenOrientation::Portrait ? back_v : back_h;
  for (const Ref<Sprite>& picture : {back_h, back_v}) picture->node().SetActive(picture == back);
}

void StartScreen::Resize() {
  // The larger factor covers both axes: 1.2 and 1.5 give 1.5, and the surplus width runs off the
  // screen.
  const Vec2 factors = ratio() * Screen::size() / back->box().size();
  back->node().SetScale(std::max(factors.x, factors.y));
}
