#pragma once

#include <array>
#include <span>

#include "platform/Picture.h"

struct Sighting;

// Corners in the order bottom left, bottom right, top left, top right.
using Quad = std::array<Vec2, 4>;

inline Quad QuadOf(const Rect& box) { return {box.min, {box.max.x, box.min.y}, {box.min.x, box.max.y}, box.max}; }

// Turns the scene into a Picture. Widgets hand it shapes in their node's own space.
class Painter {
public:
  using Page = std::shared_ptr<const Texture>;

  static Picture PaintScene();

  // What a widget filled where it was last painted. A widget that knows everything its quads are worked out from
  // keeps one, and while that stays the same and the widget is painted at the same place, the quads go into the
  // picture again as they were.
  struct Memo {
    Transform toWindow;
    float alpha = 0;
    std::vector<std::pair<Page, std::array<Vertex, 4>>> quads;
    bool whole = false;  // Every shape that the widget painted is among the quads.
  };
  // Repeats the memo's quads and answers true if the widget's own inputs are the same as when it was made and the
  // widget is where it was then. Otherwise answers false, and the memo takes what the widget fills from now on.
  bool Repeat(Memo& memo, bool sameInputs);

  // `uv.min` is the top left of the region on the page. Without a page the quad is flat colour.
  void Fill(const Page& page, const Quad& quad, const Rect& uv, Color color) { Fill(page, quad, uv, color, color); }
  void Fill(const Page& page, const Quad& quad, const Rect& uv, Color bottom, Color top);
  void Triangles(const Page& page, std::span<const Vertex> vertices, std::span<const int> indices, const Rect& within);

private:
  void MoveTo(const Sighting& sighting);
  void Emit(const Page& page, std::span<const Vertex> vertices, std::span<const int> indices, const Rect* within);
  Batch& BatchFor(const Page& page, const Rect& clip, const Rect& bounds);

  Picture picture;
  std::vector<std::vector<Rect>> covered;  // For each batch, boxes around what it draws.
  std::vector<Rect> hulls;                 // For each batch, the box around those.
  // How many vertices and indices each batch of the last picture held: a batch starts with that room, so that a
  // picture like the last one is filled without growing any of its lists.
  std::vector<std::pair<std::size_t, std::size_t>> roomFor;
  Transform screenToWindow, toWindow;
  Rect viewport;
  std::vector<Rect> windows;   // Where the current widget may draw.
  std::vector<Vertex> placed;  // Kept for its capacity.
  float alpha = 1;
  Memo* recording = nullptr;  // The current widget's.
};
