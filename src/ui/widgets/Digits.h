#pragma once

#include "engine/templates/Templates.h"

class Sprite;

// Draws a number as a row of digit pictures, centred on its node.
class DigitRow : public Component {
public:
  static constexpr float DIGIT_WIDTH = 18;

  void Fields(FieldList& fields) override;
  // Adds to what is there, so it is called once. Negative numbers are not drawn.
  void Load(int value, bool isColor);

  Prefab digitTemplate{"Skin/Digit"};
  int depth = 0;  // Of the digits, added to the template's.

protected:
  virtual void ShowDigit(Sprite& digit, const std::string& spriteName) = 0;
};

// The numbers on the map's level buttons, which come from the sprite cache.
class SpriteDigit : public DigitRow {
protected:
  void ShowDigit(Sprite& digit, const std::string& spriteName) override;
};

// The numbers of the score popups, each at its picture's own size.
class ImageDigit : public DigitRow {
protected:
  void ShowDigit(Sprite& digit, const std::string& spriteName) override;
};
