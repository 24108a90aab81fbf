/*
 * Turns a number into one template instance per digit and leaves it to the subclass how each
 * picture is found and sized.
 */
#include "ui/widgets/Digits.h"

#include "app/view/ViewHelpers.h"
#include "base/Lists.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(SpriteDigit);
REGISTER_COMPONENT(ImageDigit);

void DigitRow::Fields(FieldList& fields) { fields("digitTemplate", digitTemplate)("depth", depth); }

void DigitRow::Load(int value, bool isColor) {
  if (value < 0) return;
  const std::string digits = std::to_string(value), prefix = isColor ? "dgt_color_" : "dgt_bw_";
  // Half the distance between the first and last centres, to the left. For 120 the digits stand at
  // -18, 0 and 18; a single digit stands at 0.
  float x = -static_cast<float>(Count(digits) - 1) * DIGIT_WIDTH / 2;
  for (const char digit : digits) {
    Node& place = Instantiate(*digitTemplate, &node());
    place.position = {x, 0, 0};
    x += DIGIT_WIDTH;
    if (const Ref<Sprite> picture = place.Find<Sprite>()) {
      picture->depth += depth;
      ShowDigit(*picture, prefix + digit);
    } else {
      // A template without a sprite leaves an empty place in the row, not a stray node.
      Destroy(place);
    }
  }
}

void SpriteDigit::ShowDigit(Sprite& digit, const std::string& spriteName) {
  SpriteLibrary::AddAtlas("Atlases/DigitsAtlas");
  digit.SetFrame(SpriteLibrary::TryGetSprite(spriteName));
}

void ImageDigit::ShowDigit(Sprite& digit, const std::string& spriteName) {
  digit.SetSprite(spriteName);
  digit.size = Vec2(0);
}
