/*
 * Works out the textured quads of a picture and hands them to a Painter. The picture is found by
 * name when first needed, or set directly, and both setters go through Show, which forgets what
 * was painted of the last one. Paint compares frame and looks with those of the previous painting
 * and cuts the quads anew only when the painter does not repeat its memo.
 */
#include "engine/sprites/Sprite.h"

#include <algorithm>
#include <cstddef>

#include "base/Log.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(Sprite);

namespace {

// How a box deformed at its corners moves the corners of a part of it, given in fractions of the box.
Quad OffsetsWithin(const Quad& offsets, const Rect& part) {
  if (part == Rect{{0, 0}, {1, 1}}) return offsets;
  // Blends the offsets of the four corners: with only offsets[1] set, to (8, 0), the point (0.5,
  // 0) moves by 4 and (0.5, 0.5) by 2.
  const auto at = [&](Vec2 fraction) {
    return Lerp(Lerp(offsets[0], offsets[1], fraction.x), Lerp(offsets[2], offsets[3], fraction.x), fraction.y);
  };
  return {at(part.min), at({part.max.x, part.min.y}), at({part.min.x, part.max.y}), at(part.max)};
}

}  // namespace

void Sprite::Fields(FieldList& fields) {
  Widget::Fields(fields);
  fields("sprite", name, Asset::Sprite)("flipX", flipX)("flipY", flipY)("keepAspect", keepAspect)("fill", fill);
}

void Sprite::SetSprite(std::string spriteName) {
  // After a failed search `shown` is null, so asking for the same name searches again.
  if (shown && spriteName == name && !name.empty()) return;
  name = std::move(spriteName);
  Show(Sprites::Find(name));
  if (!shown && !name.empty()) Log::Error("There is no sprite \"{}\" for \"{}\"", name, node().path());
}

const Sprites::Frame& Sprite::frame() const {
  // The flag is set even if nothing is found, so a missing sprite is not searched for every frame.
  if (!std::exchange(lookedUp, true)) shown = Sprites::Find(name);
  return shown;
}

void Sprite::SetFrame(Sprites::Frame picture) {
  name = picture ? picture->name : "";
  Show(std::move(picture));
}

void Sprite::Show(Sprites::Frame picture) {
  shown = std::move(picture);
  lookedUp = true;
  paintedFrame = nullptr;
  paintedLooks.reset();
  memo.Forget();
}

Vec2 Sprite::Measure() const {
  if (!frame() || (size.x != 0 && size.y != 0)) return size;
  const Vec2 natural = shown->size;
  if (size == Vec2(0)) return natural;
  if (shown->IsSliced()) return {size.x != 0 ? size.x : natural.x, size.y != 0 ? size.y : natural.y};
  // A picture of 200 x 100 with a size of (50, 0) scales by 50 / 200, to 50 x 25.
  return natural * (size.x != 0 ? size.x / natural.x : size.y / natural.y);
}

Pivot Sprite::NaturalPivot() const { return frame() ? Pivot(shown->pivot) : Pivot(); }

void Sprite::Paint(Painter& painter) const {
  if (!frame()) return;
  Rect area = box();
  // Takes the box before keepAspect shrinks it, so a field that changes the quads below must be in
  // Looks too, or the old ones would be repeated.
  const Looks looks{area, cornerOffsets, color, fill, flipX, flipY, keepAspect};
  const bool sameLooks = std::exchange(paintedLooks, looks) == looks, sameFrame = paintedFrame == shown;
  if (!sameFrame) paintedFrame = shown;
  if (painter.Repeat(memo, sameFrame && sameLooks)) return;
  if (keepAspect) {
    area = Rect::Around(area.center(),
                        shown->size * std::min(area.width() / shown->size.x, area.height() / shown->size.y));
  }
  if (shown->IsSliced() && !keepAspect) {
    PaintSlices(painter, area);
  } else {
    // The page holds only the part of the picture that is not clear: the rest of the box is left undrawn.
    PaintPatch(painter, shown->Drawn(area), shown->uv, Lerp(area.min.x, area.max.x, fill),
               OffsetsWithin(cornerOffsets, shown->drawn));
  }
}

void Sprite::Prefetch() const {
  ScenePool::Prefetch(this, sizeof(Sprite));
  memo.Prefetch();
  // What painting reads, up to the memo, lies in the first five lines of the block, before the name.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
  static_assert(offsetof(Sprite, memo) + sizeof(memo) <= 5 * 64);
  static_assert(offsetof(Sprite, name) >= 5 * 64);
#pragma clang diagnostic pop
}

void Sprite::PaintSlices(Painter& painter, const Rect& area) const {
  // Borders that do not fit shrink together, so that corners stay round.
  const Vec2 room = area.size() / glm::max(shown->insetLow + shown->insetHigh, Vec2(1));
  // One factor serves both axes: borders of 30 + 30 in a width of 40 give 40 / 60, so each becomes
  // 20 wide, if the height has room.
  const float shrink = std::min({room.x, room.y, 1.f});
  const Vec2 cuts[] = {area.min, area.min + shown->insetLow * shrink, area.max - shown->insetHigh * shrink, area.max};
  const Vec2 fractions[] = {Vec2(0), shown->insetLow / shown->size, 1.f - shown->insetHigh / shown->size, Vec2(1)};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect patch{{cuts[col].x, cuts[row].y}, {cuts[col + 1].x, cuts[row + 1].y}};
      // The picture's y runs against the box's: with a low inset of a quarter, row 0 takes 0.75 to
      // 1.
      const Rect uv{shown->uv.At({fractions[col].x, 1 - fractions[row + 1].y}),
                    shown->uv.At({fractions[col + 1].x, 1 - fractions[row].y})};
      PaintPatch(painter, patch, uv, Lerp(area.min.x, area.max.x, fill), {});
    }
  }
}

void Sprite::PaintPatch(Painter& painter, Rect area, Rect uv, float rightEdge, const Quad& offsets) const {
  if (area.empty() || rightEdge <= area.min.x) return;
  if (rightEdge < area.max.x) {
    // Cuts the picture in the same proportion, so that it is not squeezed. This needs the full
    // width, so it comes before `area` is cut.
    uv.max.x = Lerp(uv.min.x, uv.max.x, (rightEdge - area.min.x) / area.width());
    area.max.x = rightEdge;
  }
  Quad quad = QuadOf(area);
  const Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
  // Mirrored after the offsets are added, so the deformation flips along with the picture.
  for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = (quad[i] + offsets[i]) * mirror;
  painter.Fill(shown->texture, quad, uv, color);
}
