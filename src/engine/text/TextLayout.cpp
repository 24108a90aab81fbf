/*
 * Breaks a text into lines and shrinks the font until they fit a box. Line widths are counted in
 * ems, so a smaller font only raises the limit at which lines break, and each attempt starts again
 * from the whole text.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/Service.h"
#include "base/Text.h"

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkBeforeWrapping = 0.8f, kShrinkStep = 0.96f, kSmallestSize = 4;

// Dashes, curly quotes and the ellipsis count as Latin, so they do not force a text out of the
// Latin font.
bool IsLatin(char32_t character) { return character < U'\u0250' || (character >= U'‐' && character <= U'…'); }

// Breaks at line ends, and at the last space or hyphen before a line would grow wider than `limit` ems.
std::vector<TextLayout::Line> Break(std::u32string_view text, const std::string& font, float spacing, float limit) {
  std::vector<TextLayout::Line> lines(1);
  std::size_t lastGap = 0;
  TextLayout::Line upToGap;
  for (std::size_t i = 0; i < text.size(); ++i) {
    TextLayout::Line& line = lines.back();
    const char32_t character = text[i] == U'\u00a0' ? U' ' : text[i];
    if (character == U'\n') {
      lines.emplace_back();
      upToGap = {};
      continue;
    }
    if (character < U' ') continue;
    // Tests the original character, so a no-break space is drawn as a space but never offers a
    // break. The line is saved before the space is added, which drops the space at a break.
    if (text[i] == U' ') std::tie(upToGap, lastGap) = std::pair(line, i);
    // Half the spacing goes before the letter and half after it.
    line.letters.push_back({character, line.width + spacing / 2});
    line.width += Service<Fonts>().Advance(font, character, i + 1 < text.size() ? text[i + 1] : 0) + spacing;
    // Without a gap the word runs past the limit, and Of() has to shrink it.
    if (line.width > limit && !upToGap.letters.empty()) {
      line = std::exchange(upToGap, {});
      lines.emplace_back();
      // The loop's increment then resumes just after the gap.
      i = lastGap;
    } else if (character == U'-' && i > 0 && text[i - 1] != U' ') {
      std::tie(upToGap, lastGap) = std::pair(line, i);
    }
  }
  return lines;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, float fontSize, Vec2 box) {
  const std::u32string characters = Text::Decode(text);
  const bool latin = !style.latinFont.empty() && std::ranges::all_of(characters, IsLatin);
  const Vec2 room(box.x > 0 ? box.x : kUnlimited, box.y > 0 ? box.y : kUnlimited);
  // A box with room for only one line shrinks the text first: from size 28 it tries one line down
  // to about 22.8, and wraps from 21.9 on.
  const bool wrapsAtOnce = room.y >= 2 * kLineHeight * fontSize;

  TextLayout layout{latin ? style.latinFont : style.font, fontSize};
  for (;; layout.fontSize *= kShrinkStep) {
    const bool wraps = wrapsAtOnce || layout.fontSize < fontSize * kShrinkBeforeWrapping;
    layout.lines = Break(characters, layout.font, style.spacing, wraps ? room.x / layout.fontSize : kUnlimited);
    const Vec2 printed = layout.printedSize();
    const float leading = (kLineHeight - 1) * layout.fontSize;
    // The space below the last line may stick out of the box. Below the smallest size the layout
    // is returned even if it does not fit, which ends the loop.
    if ((printed.x <= room.x && printed.y - leading <= room.y) || layout.fontSize < kSmallestSize) return layout;
  }
}

Vec2 TextLayout::printedSize() const {
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  return Vec2(widest, static_cast<float>(lines.size()) * kLineHeight) * fontSize;
}
