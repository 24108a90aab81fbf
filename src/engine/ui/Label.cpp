/*
 * Draws a text in up to three passes of letters and redoes only the work whose inputs have
 * changed. Layout breaks and fits the text, Placed turns the lines into quads, and Paint colours
 * them. Each stage remembers what it was made from, and the count of layouts tells the later
 * stages that the text has moved on.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "base/Service.h"
#include "engine/render/Painter.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(Label);

namespace {

// In ems above the baseline. It centres a line by its capitals, and the shading reaches its top
// colour here.
constexpr float kCapHeight = 0.76f;

}  // namespace

void Label::Fields(FieldList& fields) {
  Widget::Fields(fields);
  fields("text", ownText)("key", key, Asset::TextKey)("style", style, Asset::TextStyle)("fontSize", fontSize);
  fields("align", align)("ink", ink);
}

std::string Label::text() const { return key.empty() ? ownText : translate ? translate(key) : key; }

void Label::SetText(std::string text) {
  ownText = std::move(text);
  key.clear();
}

void Label::SetKey(std::string textKey) {
  ownText.clear();
  key = std::move(textKey);
}

const TextLayout& Label::Layout() const {
  // The text is compared afresh at each call, so a translation that changes under the same key
  // also leads to a new layout.
  if (const std::string shown = text(); laidOutFor != std::tie(shown, style, fontSize, size)) {
    const TextStyle& look = Service<Fonts>().Style(style);
    layout = TextLayout::Of(shown, look, fontSize > 0 ? fontSize : look.size, size);
    laidOutFor = std::tie(shown, style, fontSize, size);
    ++layouts;
  }
  return layout;
}

Vec2 Label::Measure() const {
  // A box with both sides given needs no layout; otherwise a side that is 0 takes the printed
  // size.
  if (size.x > 0 && size.y > 0) return size;
  const Vec2 printed = printedSize();
  return {size.x > 0 ? size.x : printed.x, size.y > 0 ? size.y : printed.y};
}

void Label::Paint(Painter& painter) const {
  // Must come first: Placed reads `layout` and `layouts` as they stand and does not refresh them.
  Layout();
  const TextStyle& look = Service<Fonts>().Style(style);
  const Passes& letters = Placed(look);
  if (!placedFor) return;  // Placing the letters has just set it.
  const auto inputs = std::tuple_cat(*placedFor, std::tuple(color, ink));
  // The exchange stores the new inputs and compares the old ones, so the memo may be repeated only
  // if nothing differs.
  if (painter.Repeat(memo, std::exchange(paintedFrom, inputs) == inputs)) return;
  // The edge takes only the alpha of `color`, so tinting the letters leaves the outline and shadow
  // as they are.
  const Color edge = ink.value_or(look.ink) * Color().WithAlpha(color.a);
  // Back to front: the shadow, the outline, then the face over both.
  PaintLetters(painter, letters[0], edge, edge);
  PaintLetters(painter, letters[1], edge, edge);
  PaintLetters(painter, letters[2], look.bottom * color, look.top * color);
}

const Label::Passes& Label::Placed(const TextStyle& look) const {
  const Rect area = box();
  const Vec2 lean = align.value_or(pivot.value_or(Pivot())).fraction;
  // `look` needs no place in this key, as another style name already makes a new layout.
  if (placedFor == std::tuple(layouts, area, lean)) return placed;
  placed = {};
  if (look.shadow > 0) placed[0] = Place(area, lean, look.outline / 2, look.shadow);
  if (look.outline > 0) placed[1] = Place(area, lean, look.outline / 2, 0);
  // The style's weight applies only to its own font; letters laid out in another are drawn with no
  // spread.
  placed[2] = Place(area, lean, layout.font == look.font ? look.weight / 2 : 0, 0);
  placedFor = std::tuple(layouts, area, lean);
  return placed;
}

std::vector<Label::Letter> Label::Place(const Rect& area, Vec2 lean, float spread, float drop) const {
  const float em = layout.fontSize, pitch = TextLayout::kLineHeight * em;
  // Shares out the spare height: a text 40 high in a box of 100, with a lean of 0.5, starts 30
  // below the top.
  const float blockTop = area.max.y - (area.height() - layout.printedSize().y) * (1 - lean.y);
  // Puts the middle of the capitals on the middle of the line. With an em of 20 and no drop, the
  // baseline lies 12.5 + 7.6 = 20.1 below the block's top.
  float baseline = blockTop - pitch / 2 - (kCapHeight / 2 + drop) * em;
  const auto shadeAt = [](float height) { return std::clamp(height / kCapHeight, 0.f, 1.f); };
  std::vector<Letter> letters;
  for (const TextLayout::Line& line : layout.lines) {
    const float start = area.min.x + (area.width() - line.width * em) * lean.x;
    for (const auto& [character, x] : line.letters) {
      const Fonts::Glyph& glyph = Service<Fonts>().Draw(layout.font, character, em, spread);
      // A glyph without a page has nothing to paint; the other letters keep their places, as each
      // has its own x.
      if (!glyph.page) continue;
      const Vec2 pen(start + x * em, baseline);
      letters.push_back({glyph.page, QuadOf({pen + glyph.box.min * em, pen + glyph.box.max * em}), glyph.uv,
                         shadeAt(glyph.box.min.y), shadeAt(glyph.box.max.y)});
    }
    baseline -= pitch;
  }
  return letters;
}

void Label::PaintLetters(Painter& painter, const std::vector<Letter>& letters, Color bottom, Color top) {
  for (const Letter& letter : letters)
    painter.Fill(letter.page, letter.quad, letter.uv, Lerp(bottom, top, letter.low), Lerp(bottom, top, letter.high));
}
