#pragma once

#include "engine/text/Fonts.h"

// A text broken into lines and fitted to a box. It is never clipped: what does not fit gets smaller.
struct TextLayout {
  static constexpr float kLineHeight = 1.25f;

  struct Letter {
    char32_t character;
    float x;  // In ems from the start of the line.
  };
  struct Line {
    std::vector<Letter> letters;
    float width = 0;  // In ems.
  };

  // An axis of the box that is 0 sets no limit. A box with room for two lines wraps at once; a lower one first
  // shrinks the text to 80%.
  static TextLayout Of(std::string_view text, const TextStyle& style, float fontSize, Vec2 box);

  Vec2 printedSize() const;

  std::string font;
  float fontSize = 0;
  std::vector<Line> lines;
};
