#pragma once

#include <optional>

#include "base/Files.h"
#include "base/Image.h"
#include "base/Math.h"
#include "base/Xml.h"

// One SVG file in one gem colour, with the files that it places. docs/art.md describes the conventions.
class Drawing {
public:
  static constexpr int kColors = 6;

  // `color` is 1 to 6 for a file with "@" in its name, and for what that places.
  Drawing(const Files::Path& source, int color, int depth = 0);

  // The numbers of an attribute of the <svg> element: that many, or none if it is absent.
  std::vector<float> Numbers(std::string_view attribute, std::size_t count) const;
  std::vector<std::string> aliases() const;
  // The atlas that the drawing is packed on in place of its folder's, if it names one.
  std::optional<std::string> atlas() const;
  Image Render(float scale) const;

  Files::Path file;
  std::string name;
  std::string fingerprint;  // Changes whenever the pixels could.
  Vec2 size;

private:
  std::string text;
  Xml root;
  int gemColor;
  std::vector<std::pair<std::string, Drawing>> placed;
};
