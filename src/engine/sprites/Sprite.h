#pragma once

#include "engine/render/Painter.h"
#include "engine/resources/Sprites.h"
#include "engine/ui/Widget.h"

// Shows a picture: a sprite of an atlas, a backdrop or a download. A sprite with nine-slice insets keeps its borders
// at any size; given only a width or a height, any other keeps its shape.
class Sprite : public Widget {
public:
  void Fields(FieldList& fields) override;
  // Final, as what it paints is remembered from its own fields alone.
  void Paint(Painter& painter) const final;
  void Prefetch() const final;

  const std::string& spriteName() const { return name; }
  // An empty name shows nothing. So does an unknown one, and that is logged as an error.
  void SetSprite(std::string spriteName);
  const Sprites::Frame& frame() const;
  void SetFrame(Sprites::Frame picture);

  bool flipX = false, flipY = false;  // About the node.
  bool keepAspect = false;            // Fits the picture inside `size` instead of stretching it.
  float fill = 1;                     // How much of it shows, from the left.
  Quad cornerOffsets{};               // Deforms a picture that is not sliced.

protected:
  Vec2 Measure() const override;
  Pivot NaturalPivot() const override;

private:
  // Every change of frame comes here: what was painted of the last one goes with it, its page among it.
  void Show(Sprites::Frame picture);
  void PaintSlices(Painter& painter, const Rect& area) const;
  void PaintPatch(Painter& painter, Rect area, Rect uv, float rightEdge, const Quad& offsets) const;

  // Everything besides its frame that its quads are worked out from, but for where it is painted.
  struct Looks {
    Rect area;
    Quad cornerOffsets;
    Color color;
    float fill;
    bool flipX, flipY, keepAspect;
    bool operator==(const Looks&) const = default;
  };

  // What painting reads each frame comes first, in the first five cache lines of its block in the scene's pool; the
  // name, which painting does not read, lies after them.
  mutable Sprites::Frame shown;
  // The frame that the memo was painted from, held with it, so that no other frame can come to its address meanwhile.
  mutable Sprites::Frame paintedFrame;
  mutable bool lookedUp = false;
  mutable std::optional<Looks> paintedLooks;
  mutable Painter::Memo memo;
  std::string name;
};
