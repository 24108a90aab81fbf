#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/Picture.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the font library names it so.

// How a label is painted; content/styles.xml names them. Widths and offsets are fractions of the font size.
struct TextStyle {
  std::string font;
  std::string latinFont;  // Used instead for a text that is all in Latin letters.
  float size = 28;
  Color top, bottom;
  Color ink;  // Of the outline and the shadow.
  float weight = 0, outline = 0, shadow = 0, spacing = 0;
};

// Measures glyphs, and draws them on demand into pages of its own.
class Fonts {
public:
  struct Glyph {
    std::shared_ptr<const Texture> page;  // None for a blank.
    Rect uv;
    Rect box;  // In ems from the pen, y up.
  };

  Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  // Throws if there is no such style.
  const TextStyle& Style(std::string_view name);
  // In ems, kerning included.
  float Advance(const std::string& font, char32_t character, char32_t next);
  // A glyph sharp enough for this size, its edge moved outwards by `spread` ems.
  const Glyph& Draw(const std::string& font, char32_t character, float size, float spread);

private:
  struct Face {
    std::string bytes;
    std::map<int, _TTF_Font*> sizes;
    std::map<std::pair<char32_t, char32_t>, float> advances;
  };
  // How much of each pixel is covered.
  struct Coverage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> values;
  };
  struct Page {
    std::shared_ptr<Coverage> coverage;
    std::shared_ptr<Texture> texture;
    int x = 0, y = 0, rowHeight = 0;
  };

  _TTF_Font* Open(const std::string& font, int pixels);
  static Coverage Spread(const Coverage& shape, float radius);
  void Place(const Coverage& shape, Glyph& glyph);

  std::map<std::string, TextStyle, std::less<>> styles;
  std::map<std::string, Face> faces;
  std::map<std::tuple<_TTF_Font*, char32_t, float>, Glyph> glyphs;
  Page page;
};
