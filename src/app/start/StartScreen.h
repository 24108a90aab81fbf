#pragma once

#include "ui/BaseUI.h"

class Sprite;

// For the few things that come in two languages only: the logo, and what is said before the texts have loaded.
const char* RussianOrEnglish(const char* russian, const char* english);

// What the loading screen and the title share: the logo, and a background for each way up.
class StartScreen : public BaseUI {
public:
  void Fields(FieldList& fields) override;
  void UpdateOrientation(ScreenOrientation newOrientation) override;

  // Scales the background in use until it covers the screen.
  void Resize();

protected:
  void OnCreate() override;
  // A window can change its shape without turning.
  void OnAfterFrame() override { Resize(); }

private:
  void ChooseBack(ScreenOrientation orientation);

  Ref<Sprite> back_h, back_v, back, title;
};
