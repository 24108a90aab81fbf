#include "engine/ui/Label.h"

#include <algorithm>

#include "base/Service.h"
#include "engine/render/Painter.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(Label);

namespace {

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
  if (const std::string shown = text(); laidOutFor != std::tie(shown, style, fontSize, size)) {
    const TextStyle& look = Service<Fonts>().Style(style);
    layout = TextLayout::Of(shown, look, fontSize > 0 ? fontSize : look.size, size);
    laidOutFor = std::tie(shown, style, fontSize, size);
  }
  return layout;
}

Vec2 Label::Measure() const {
  if (size.x > 0 && size.y > 0) return size;
  const Vec2 printed = printedSize();
  return {size.x > 0 ? size.x : printed.x, size.y > 0 ? size.y : printed.y};
}

void Label::Paint(Painter& painter) const {
  Layout();
  const TextStyle& look = Service<Fonts>().Style(style);
  const Color edge = ink.value_or(look.ink) * Color().WithAlpha(color.a);
  if (look.shadow > 0) PaintLetters(painter, look.outline / 2, look.shadow, edge, edge);
  if (look.outline > 0) PaintLetters(painter, look.outline / 2, 0, edge, edge);
  PaintLetters(painter, layout.font == look.font ? look.weight / 2 : 0, 0, look.bottom * color, look.top * color);
}

void Label::PaintLetters(Painter& painter, float spread, float drop, Color bottom, Color top) const {
  const Rect area = box();
  const Vec2 lean = align.value_or(pivot.value_or(Pivot())).fraction;
  const float em = layout.fontSize, pitch = TextLayout::kLineHeight * em;
  const float blockTop = area.max.y - (area.height() - layout.printedSize().y) * (1 - lean.y);
  float baseline = blockTop - pitch / 2 - (kCapHeight / 2 + drop) * em;
  const auto shadeAt = [&](float height) { return Lerp(bottom, top, std::clamp(height / kCapHeight, 0.f, 1.f)); };
  for (const TextLayout::Line& line : layout.lines) {
    const float start = area.min.x + (area.width() - line.width * em) * lean.x;
    for (const auto& [character, x] : line.letters) {
      const Fonts::Glyph& glyph = Service<Fonts>().Draw(layout.font, character, em, spread);
      if (!glyph.page) continue;
      const Vec2 pen(start + x * em, baseline);
      painter.Fill(glyph.page, QuadOf({pen + glyph.box.min * em, pen + glyph.box.max * em}), glyph.uv,
                   shadeAt(glyph.box.min.y), shadeAt(glyph.box.max.y));
    }
    baseline -= pitch;
  }
}
