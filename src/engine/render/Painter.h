#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <utility>

#include "engine/scene/ScenePool.h"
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
    // Quads in a row that share a page, and the box around them.
    struct Run {
      Page page;
      std::size_t quads;
      Rect bounds;
    };
    Transform toWindow;
    float alpha = 0;
    std::vector<Vertex, ScenePool::Allocator<Vertex>> corners;  // Four for each quad, in the order of the runs.
    std::vector<Run, ScenePool::Allocator<Run>> runs;
    bool whole = false;  // Every shape that the widget painted is among the quads.

    // Lets go of the quads and their pages, for a widget that will not paint them again.
    void Forget() {
      corners.clear();
      runs.clear();
      whole = false;
    }

    // Asks for the lists that a repeat reads: the runs and the first of the corners, which lead the way for the rest.
    void Prefetch() const {
      constexpr std::size_t kLeadingCorners = 4 * 64 / sizeof(Vertex);
      ScenePool::Prefetch(runs.data(), runs.size() * sizeof(Run));
      ScenePool::Prefetch(corners.data(), std::min(corners.size(), kLeadingCorners) * sizeof(Vertex));
    }
  };
  // Repeats the memo's quads and answers true if the widget's own inputs are the same as when it was made and the
  // widget is where it was then. Otherwise answers false, and the memo takes what the widget fills from now on.
  bool Repeat(Memo& memo, bool sameInputs);

  // `uv.min` is the top left of the region on the page. Without a page the quad is flat colour.
  void Fill(const Page& page, const Quad& quad, const Rect& uv, Color color) { Fill(page, quad, uv, color, color); }
  void Fill(const Page& page, const Quad& quad, const Rect& uv, Color bottom, Color top);
  void Triangles(const Page& page, std::span<const Vertex> vertices, std::span<const int> indices, const Rect& within);

private:
  // Values that are only ever appended, to a vector that has room ahead for as many as it held when last taken, so
  // that a picture like the last fills its batches without growing them; nothing is written twice.
  template <class T>
  class Pile {
  public:
    std::size_t size() const { return list.size(); }
    void Append(std::span<const T> values) { list.insert(list.end(), values.begin(), values.end()); }
    void Append(T value) { list.push_back(value); }
    // Empty, with room for as many values as it held when it was last taken.
    void Restart() {
      list.clear();
      list.reserve(lastCount);
    }
    std::vector<T> Take() {
      lastCount = list.size();
      return std::exchange(list, {});
    }

  private:
    std::vector<T> list;
    std::size_t lastCount = 0;
  };
  // A batch as shapes are joined to it: its page and clip, the box around what it draws, how many boxes around its
  // parts it has, and what it draws.
  struct Slot {
    static constexpr std::size_t kMostParts = 48;
    Page page;
    Rect clip, hull;
    std::size_t parts = 0;
    std::array<Rect, kMostParts> covered;  // The boxes around its parts.
    Pile<Vertex> vertices;
    Pile<int> indices;
  };

  void Begin();
  void MoveTo(const Sighting& sighting);
  void Emit(const Page& page, std::span<const Vertex> vertices, std::span<const int> indices, const Rect* within);
  void EmitQuads(const Page& page, std::span<const Vertex> corners, const Rect& bounds);
  void EmitRecorded();
  Slot& SlotFor(const Page& page, const Rect& clip, const Rect& bounds);
  Picture Finish();

  // One painter paints every picture, so that what it works with keeps its room from one picture to the next.
  std::vector<Slot> slots;  // Those past `used` are spare.
  std::size_t used = 0;
  Transform screenToWindow, toWindow;
  Rect viewport;
  std::vector<Rect> windows;        // Where the current widget may draw.
  std::vector<Vertex> placed;       // Kept for its capacity,
  std::vector<Sighting> sightings;  // as this is.
  float alpha = 1;
  Memo* recording = nullptr;                        // The current widget's.
  std::size_t emittedRuns = 0, emittedCorners = 0;  // How much of it is in the picture.
};
