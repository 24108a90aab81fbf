#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Image.h"
#include "base/Math.h"

// Pixels that a back end can draw with. They are asked for only when first drawn, so a run that draws nothing
// decodes nothing.
struct Texture {
  int width = 0, height = 0;
  std::function<Image()> load;
  // The back end's own copy. Resetting it frees the memory, and makes the next draw load the pixels again.
  mutable std::shared_ptr<void> uploaded;
  // The load may run on any thread, beside others: a back end can then load a picture's new pages at once.
  bool loadsAnywhere = false;
};

// In window pixels from the top left; texture coordinates run from 0 to 1.
struct Vertex {
  Vec2 position;
  Pixel color;
  Vec2 uv;

  bool operator==(const Vertex&) const = default;
};

// Triangles that can be drawn in one call.
struct Batch {
  std::shared_ptr<const Texture> texture;  // None for flat colour.
  Rect clip;
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  bool operator==(const Batch&) const = default;
};

// Everything that one frame shows, back to front.
struct Picture {
  static constexpr Pixel kBackground{0x1a, 0x0f, 0x3a, 0xff};

  int width = 0, height = 0;
  std::vector<Batch> batches;

  bool operator==(const Picture&) const = default;
};

// The box around a batch's triangle that starts at this index, within the batch's clip.
Rect BoxOf(const Batch& batch, std::size_t first);
// Boxes in whole pixels, few and maybe overlapping, outside which two pictures look the same: drawing the second
// inside them, over the first, gives the second. Pictures of different sizes differ everywhere, and so does what is
// drawn from a page whose pixels changed.
std::vector<Rect> ChangedAreas(const Picture& before, const Picture& after,
                               const std::vector<const Texture*>& changedPages = {});
// The boxes of a batch's triangles, within its clip, in order.
void BoxesOf(const Batch& batch, std::vector<Rect>& boxes);
// The indices of a batch's triangles that reach into an area, given their boxes.
void TrianglesWithin(const Batch& batch, const std::vector<Rect>& boxes, const Rect& area, std::vector<int>& indices);
