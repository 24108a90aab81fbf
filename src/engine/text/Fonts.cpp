/*
 * Loads the text styles, measures characters and draws them into shared texture pages. A glyph is
 * rendered at one of a few fixed pixel sizes, cut out of the library's image, widened if asked,
 * and packed into the current page. Faces, advances and glyphs are cached on first use and kept as
 * long as the object lives. Measures leave here in ems, so they apply to any font size.
 */
#include "engine/text/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "base/Service.h"
#include "base/Xml.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"

namespace {

constexpr int kPageSide = 1024;
constexpr int kMargin = 2;
constexpr int kMeasuringPixels = 512;
// Must rise, since Draw() takes the first one that is large enough.
constexpr int kRasterPixels[] = {32, 48, 64, 96, 160};
constexpr float kOversampling = 1.6f;

// `style` arrives filled with the model's values or the defaults, and only attributes that are
// present replace them.
TextStyle ReadStyle(const Xml& element, TextStyle style) {
  element.Allow({"name", "like", "font", "latinFont", "size", "color", "bottom", "ink", "weight", "outline", "shadow",
                 "spacing"});
  const Node nowhere("");
  const auto read = [&](std::string_view name, auto& value) {
    if (const std::string* text = element.Find(name)) ParseField(*text, value, nowhere);
  };
  try {
    read("font", style.font);
    read("latinFont", style.latinFont);
    read("size", style.size);
    read("color", style.top);
    // "color" sets both ends of the gradient and "bottom" then replaces the lower one, so "bottom"
    // has to be read last.
    read("color", style.bottom);
    read("bottom", style.bottom);
    read("ink", style.ink);
    read("weight", style.weight);
    read("outline", style.outline);
    read("shadow", style.shadow);
    read("spacing", style.spacing);
  } catch (const Error& error) {
    element.Fail(error.what());
  }
  return style;
}

}  // namespace

Fonts::Fonts() {
  if (TTF_Init() != 0) throw Error("Cannot start the font library: {}", TTF_GetError());
  const Xml sheet = Xml::Parse(Service<Resources>().Read("styles.xml"), "styles.xml");
  for (const Xml& element : sheet.children) {
    // Only styles already read can be found, so a style must stand below its model and no circle
    // can arise.
    const auto model = styles.find(element.Get("like"));
    if (element.Find("like") && model == styles.end()) element.Fail("it is like a style that is not above it");
    styles[element.Require("name")] = ReadStyle(element, model == styles.end() ? TextStyle() : model->second);
  }
}

// The fonts must be closed before the library stops. They also read from `bytes`, which is still
// there, since members are destroyed after this body.
Fonts::~Fonts() {
  for (const auto& [name, face] : faces) {
    for (const auto& [pixels, font] : face.sizes) TTF_CloseFont(font);
  }
  TTF_Quit();
}

const TextStyle& Fonts::Style(std::string_view name) {
  const auto style = styles.find(name);
  if (style == styles.end()) throw Error("there is no text style \"{}\"", name);
  return style->second;
}

TTF_Font* Fonts::Open(const std::string& font, int pixels) {
  Face& face = faces[font];
  if (face.bytes.empty()) face.bytes = Service<Resources>().Read("fonts/" + font);
  TTF_Font*& sized = face.sizes[pixels];
  if (!sized) {
    // The font goes on reading from `bytes` while it is open, so these must not change or move; a
    // std::map keeps its entries in place. The 1 lets the library free the stream on closing, not
    // the bytes.
    sized = TTF_OpenFontRW(SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size())), 1, pixels);
    if (!sized) throw Error("fonts/{}: {}", font, TTF_GetError());
    // Hinting would shift outlines to the pixel grid of one size, and the advances measured at the
    // large size would no longer fit the smaller glyphs.
    TTF_SetFontHinting(sized, TTF_HINTING_NONE);
  }
  return sized;
}

// Kerning depends on the next character, so each pair has its own entry, and 0 stands for no next
// character. An advance of 256 pixels at the measuring size of 512 is 0.5 em.
float Fonts::Advance(const std::string& font, char32_t character, char32_t next) {
  const auto [entry, fresh] = faces[font].advances.try_emplace({character, next});
  if (fresh) {
    TTF_Font* large = Open(font, kMeasuringPixels);
    int advance = 0;
    TTF_GlyphMetrics32(large, character, nullptr, nullptr, nullptr, nullptr, &advance);
    if (next) advance += TTF_GetFontKerningSizeGlyphs32(large, character, next);
    entry->second = static_cast<float>(advance) / kMeasuringPixels;
  }
  return entry->second;
}

const Fonts::Glyph& Fonts::Draw(const std::string& font, char32_t character, float size, float spread) {
  // Size 28 asks for 44.8 pixels and gets 48. The search stops short of the last entry, which
  // therefore serves all larger sizes: 120 asks for 192 and gets 160.
  const int pixels = *std::find_if(std::begin(kRasterPixels), std::end(kRasterPixels) - 1, [&](int candidate) {
    return static_cast<float>(candidate) >= size * kOversampling;
  });
  TTF_Font* sized = Open(font, pixels);
  // The key holds the opened font, not the requested size, so sizes 25 and 28 share the glyph
  // drawn at 48 pixels.
  const auto [entry, fresh] = glyphs.try_emplace({sized, character, spread});
  Glyph& glyph = entry->second;
  int left = 0, right = 0, bottom = 0, top = 0;
  // A character without metrics or ink keeps its empty glyph in the cache, with no page, and is
  // not tried again.
  if (!fresh || TTF_GlyphMetrics32(sized, character, &left, &right, &bottom, &top, nullptr) != 0) return glyph;
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
      TTF_RenderGlyph32_Shaded(sized, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
  if (!line || right <= left || top <= bottom) return glyph;

  // The library draws a whole line; cut the ink out of it, with room to spread.
  const float radius = spread * static_cast<float>(pixels);
  // One pixel more than the reach of the discs in Spread(), so they stay inside the array. The
  // empty rim also keeps neighbours on the page from showing at the glyph's edge.
  const int pad = static_cast<int>(std::ceil(radius)) + kMargin;
  const int firstX = std::max(left, 0) - pad, firstY = std::max(TTF_FontAscent(sized) - top, 0) - pad;
  Coverage shape{right - left + 2 * pad, top - bottom + 2 * pad};
  for (int y = firstY; y < firstY + shape.height; ++y) {
    for (int x = firstX; x < firstX + shape.width; ++x) {
      // The padding can lie outside the rendered line, where the coverage is 0.
      const bool inside = x >= 0 && y >= 0 && x < line->w && y < line->h;
      shape.values.push_back(inside ? static_cast<const std::uint8_t*>(line->pixels)[y * line->pitch + x] : 0);
    }
  }
  const auto em = static_cast<float>(pixels);
  // The box includes the padding, so that it matches the area copied to the page.
  glyph.box = {Vec2(left - pad, bottom - pad) / em, Vec2(right + pad, top + pad) / em};
  Place(radius > 0 ? Spread(shape, radius) : shape, glyph);
  return glyph;
}

// Stamps a soft-edged disc on every pixel of the shape's edge, which gives round joins.
Fonts::Coverage Fonts::Spread(const Coverage& shape, float radius) {
  // Discs go into a copy, while the edge is looked up in the untouched shape; otherwise each disc
  // would create new edges to stamp.
  Coverage wider = shape;
  const int reach = static_cast<int>(std::ceil(radius)) + 1, width = shape.width;
  for (int y = reach; y < shape.height - reach; ++y) {
    for (int x = reach; x < width - reach; ++x) {
      const std::uint8_t* here = &shape.values[y * width + x];
      // Skips empty pixels and those whose four neighbours are fully covered, which lie inside the
      // shape.
      if (*here == 0 || std::min({here[-1], here[1], here[-width], here[width]}) == 255) continue;
      // With radius 3, a full pixel gives edge 4: coverage is full at distance 3 and gone at 4. A
      // pixel covered by a fifth gives edge 3.2, so 0.2 remains at distance 3.
      const float edge = radius + static_cast<float>(*here) / 255;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          const float covered = std::clamp(edge - glm::length(Vec2(dx, dy)), 0.f, 1.f);
          std::uint8_t& value = wider.values[(y + dy) * width + x + dx];
          // Takes the larger value, so overlapping discs do not add up and harden the soft edge.
          value = std::max(value, static_cast<std::uint8_t>(covered * 255));
        }
      }
    }
  }
  return wider;
}

// Fills a page in rows from left to right. A full row is followed by one that starts below its
// tallest glyph.
void Fonts::Place(const Coverage& shape, Glyph& glyph) {
  if (page.x + shape.width > kPageSide) {
    page.x = 0;
    page.y += std::exchange(page.rowHeight, 0);
  }
  if (!page.texture || page.y + shape.height > kPageSide) {
    auto coverage =
        std::make_shared<Coverage>(Coverage{kPageSide, kPageSide, std::vector<std::uint8_t>(kPageSide * kPageSide)});
    // Shares the coverage, so each load sees all glyphs placed so far, and a page that is no
    // longer current can still be loaded for the glyphs that hold its texture.
    const auto load = [coverage] {
      Image image(kPageSide, kPageSide);
      std::ranges::transform(coverage->values, image.pixels.begin(),
                             [](std::uint8_t a) { return Pixel{255, 255, 255, a}; });
      return image;
    };
    // Also puts the position and row height back to 0.
    page = {coverage, std::make_shared<Texture>(Texture{kPageSide, kPageSide, load, nullptr})};
  }
  for (int y = 0; y < shape.height; ++y) {
    std::copy_n(&shape.values[y * shape.width], shape.width, &page.coverage->values[(page.y + y) * kPageSide + page.x]);
  }
  const Vec2 corner(page.x, page.y), side(kPageSide);
  glyph.uv = {corner / side, (corner + Vec2(shape.width, shape.height)) / side};
  glyph.page = page.texture;
  // The uploaded copy lacks the pixels just written, so it is dropped.
  page.texture->uploaded.reset();
  page.x += shape.width;
  page.rowHeight = std::max(page.rowHeight, shape.height);
}
