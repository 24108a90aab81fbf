/*
 * Paints a picture's batches in order into one image, on the processor alone. Each three indices
 * make a triangle, whose pixels are tested against its three edges in whole numbers, then coloured
 * by weights taken from those same edge values and blended over what is there. Later batches
 * therefore cover earlier ones.
 */
#include "platform/headless/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/vec4.hpp>

namespace {

using Channels = glm::vec4;

constexpr int kSubpixels = 256;

Channels ChannelsOf(Pixel pixel) { return {pixel.r, pixel.g, pixel.b, pixel.a}; }

// Texel centres lie at half pixels, hence the 0.5: in an image 4 wide, u = 0.5 gives 1.5, an even
// mix of texels 1 and 2. Neighbours beyond the border repeat the border texel.
Channels Sample(const Image& image, Vec2 uv) {
  const Vec2 place = uv * Vec2(image.width, image.height) - 0.5f, corner = glm::floor(place), part = place - corner;
  const auto at = [&](int dx, int dy) {
    return ChannelsOf(image.At(std::clamp(static_cast<int>(corner.x) + dx, 0, image.width - 1),
                               std::clamp(static_cast<int>(corner.y) + dy, 0, image.height - 1)));
  };
  return glm::mix(glm::mix(at(0, 0), at(1, 0), part.x), glm::mix(at(0, 1), at(1, 1), part.x), part.y);
}

// Which side of a line a point is on, in whole numbers, so that two triangles that share the line never both draw,
// nor both miss, a pixel on it.
struct Edge {
  Edge(Vec2 from, Vec2 to) : x(Fixed(from.x)), y(Fixed(from.y)), dx(Fixed(to.x) - x), dy(Fixed(to.y) - y) {}

  // The clamp bounds the products in At: differences stay within about 5.1e8, so they fit a 64-bit
  // long.
  static long Fixed(float pixels) { return std::lround(std::clamp(pixels, -1e6f, 1e6f) * kSubpixels); }
  long At(long pointX, long pointY) const { return dx * (pointY - y) - dy * (pointX - x); }
  // Neighbours that wind alike walk their shared edge in opposite directions, so dx and dy change
  // sign and just one of them owns a pixel centre lying exactly on it.
  bool Owns(long side) const { return side > 0 || (side == 0 && (dy < 0 || (dy == 0 && dx > 0))); }

  long x, y, dx, dy;
};

void DrawTriangle(Image& target, const Image* texture, const Rect& clip, Vertex a, Vertex b, const Vertex& c) {
  const long area = Edge(a.position, b.position).At(Edge::Fixed(c.position.x), Edge::Fixed(c.position.y));
  if (area == 0) return;
  // Whole vertices are swapped, so colour and uv follow their corner, and the inside is then the
  // positive side of all three edges.
  if (area < 0) std::swap(a, b);
  const Edge facingA(b.position, c.position), facingB(c.position, a.position), facingC(a.position, b.position);
  const Rect box = clip.Intersection({glm::floor(glm::min(a.position, glm::min(b.position, c.position))),
                                      glm::ceil(glm::max(a.position, glm::max(b.position, c.position)))});
  if (box.empty()) return;
  for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
    for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
      const long px = x * kSubpixels + kSubpixels / 2, py = y * kSubpixels + kSubpixels / 2;
      const long sideA = facingA.At(px, py), sideB = facingB.At(px, py), sideC = facingC.At(px, py);
      if (!facingA.Owns(sideA) || !facingB.Owns(sideB) || !facingC.Owns(sideC)) continue;
      // Each side value is twice the area of the part opposite that corner. The three add up to
      // area, so the weights add up to 1.
      const Vec3 weight = Vec3(sideA, sideB, sideC) / static_cast<float>(std::abs(area));
      Channels color = ChannelsOf(a.color) * weight.x + ChannelsOf(b.color) * weight.y + ChannelsOf(c.color) * weight.z;
      if (texture) color *= Sample(*texture, a.uv * weight.x + b.uv * weight.y + c.uv * weight.z) / 255.f;
      Pixel& pixel = target.At(x, y);
      // The conversion to bytes cuts off the fraction, so 0.49 rounds: 99.6 becomes 100, while 255
      // becomes 255.49 and still fits.
      const glm::vec<4, std::uint8_t> blended(glm::mix(ChannelsOf(pixel), color, color.a / 255) + 0.49f);
      pixel = {blended.r, blended.g, blended.b, 255};
    }
  }
}

}  // namespace

Image Rasterize(const Picture& picture) {
  Image target(picture.width, picture.height, Picture::kBackground);
  for (const Batch& batch : picture.batches) {
    // The decoded image stays with the texture, so later batches and pictures reuse it without
    // another load.
    if (batch.texture && !batch.texture->uploaded)
      batch.texture->uploaded = std::make_shared<Image>(batch.texture->load());
    const auto* texture = batch.texture ? static_cast<const Image*>(batch.texture->uploaded.get()) : nullptr;
    const Rect clip = batch.clip.Intersection({{0, 0}, {picture.width, picture.height}});
    for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
      DrawTriangle(target, texture, clip, batch.vertices[batch.indices[i]], batch.vertices[batch.indices[i + 1]],
                   batch.vertices[batch.indices[i + 2]]);
    }
  }
  return target;
}
