#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Eight bits a channel, with straight alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// Pixels in rows from the top.
struct Image {
  Image() = default;
  Image(int columns, int rows, Pixel fill = {}) : width(columns), height(rows), pixels(columns * rows, fill) {}

  // Reads PNG or JPEG, and throws on anything else.
  static Image Decode(std::string_view bytes);
  std::string EncodePng() const;

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};
