#include "engine/render/Painter.h"

#include <algorithm>

#include "base/Service.h"
#include "engine/Screen.h"
#include "engine/render/Survey.h"
#include "engine/resources/Sprites.h"
#include "engine/ui/Widget.h"

namespace {

Pixel ToPixel(Color color, float alpha) {
  const auto byte = [](float channel) {
    return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.f) * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(std::min(color.a, 1.f) * alpha)};
}

Rect Rounded(const Rect& box) { return {glm::round(box.min), glm::round(box.max)}; }

constexpr int kQuadIndices[] = {0, 1, 2, 2, 1, 3};

bool SamePlace(const Transform& a, const Transform& b) {
  return a.right == b.right && a.up == b.up && a.origin == b.origin && a.depthScale == b.depthScale;
}

}  // namespace

Picture Painter::PaintScene() {
  static std::vector<std::pair<std::size_t, std::size_t>> lastSizes;
  Painter painter;
  painter.roomFor.swap(lastSizes);
  painter.picture.batches.reserve(painter.roomFor.size());
  painter.covered.reserve(painter.roomFor.size());
  painter.hulls.reserve(painter.roomFor.size());
  painter.picture.width = static_cast<int>(Screen::windowSize().x);
  painter.picture.height = static_cast<int>(Screen::windowSize().y);
  painter.screenToWindow = Screen::toWindow();
  painter.viewport = Rounded(painter.screenToWindow.Apply(Rect{{0, 0}, Screen::size()}));
  for (const Sighting& sighting : Survey(Component::Role::Widget)) {
    if (sighting.clip.empty()) continue;
    painter.MoveTo(sighting);
    bool painted = false;
    Guarded([&] {
      static_cast<const Widget&>(*sighting.component).Paint(painter);
      painted = true;
    });
    // What failed halfway is not to be repeated as if it were whole.
    if (!painted && painter.recording) painter.recording->whole = false;
  }
  Sprites& sprites = Service<Sprites>();
  sprites.onScreen.clear();
  for (const Batch& batch : painter.picture.batches) sprites.onScreen.push_back(batch.texture.get());
  if (std::exchange(sprites.freeAfterPaint, false)) sprites.FreeIdlePages();
  lastSizes.clear();
  for (const Batch& batch : painter.picture.batches)
    lastSizes.emplace_back(batch.vertices.size(), batch.indices.size());
  return std::move(painter.picture);
}

void Painter::MoveTo(const Sighting& sighting) {
  recording = nullptr;
  toWindow = screenToWindow * sighting.toScreen;
  alpha = sighting.alpha;
  if (sighting.hole.empty() && sighting.clip.size() == Screen::size()) {
    windows.resize(1);
    windows.front() = viewport;
    return;
  }
  const Rect clip = Rounded(screenToWindow.Apply(sighting.clip));
  const Rect hole = clip.Intersection(Rounded(screenToWindow.Apply(sighting.hole)));
  if (hole.empty()) {
    windows = {clip};
  } else {
    windows = {{clip.min, {clip.max.x, hole.min.y}},
               {{clip.min.x, hole.max.y}, clip.max},
               {{clip.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
               {{hole.max.x, hole.min.y}, {clip.max.x, hole.max.y}}};
  }
}

bool Painter::Repeat(Memo& memo, bool sameInputs) {
  // The clip is not among what it depends on: shapes are cut to the widget's windows as they go into the picture.
  if (sameInputs && memo.whole && memo.alpha == alpha && SamePlace(memo.toWindow, toWindow)) {
    for (const auto& [page, corners] : memo.quads) Emit(page, corners, kQuadIndices, nullptr);
    return true;
  }
  memo.toWindow = toWindow;
  memo.alpha = alpha;
  memo.quads.clear();
  memo.whole = true;
  recording = &memo;
  return false;
}

void Painter::Fill(const Page& page, const Quad& quad, const Rect& uv, Color bottom, Color top) {
  const Pixel low = ToPixel(bottom, alpha), high = top == bottom ? low : ToPixel(top, alpha);
  if (low.a == 0 && high.a == 0) return;
  const std::array<Vertex, 4> corners{{{toWindow.Apply(quad[0]), low, {uv.min.x, uv.max.y}},
                                       {toWindow.Apply(quad[1]), low, uv.max},
                                       {toWindow.Apply(quad[2]), high, uv.min},
                                       {toWindow.Apply(quad[3]), high, {uv.max.x, uv.min.y}}}};
  if (recording) recording->quads.emplace_back(page, corners);
  Emit(page, corners, kQuadIndices, nullptr);
}

void Painter::Triangles(const Page& page, std::span<const Vertex> vertices, std::span<const int> indices,
                        const Rect& within) {
  if (recording) recording->whole = false;  // A memo holds quads only.
  placed.assign(vertices.begin(), vertices.end());
  for (Vertex& vertex : placed) vertex.position = toWindow.Apply(vertex.position);
  const Rect limit = Rounded(toWindow.Apply(within));
  if (!placed.empty()) Emit(page, placed, indices, &limit);
}

void Painter::Emit(const Page& page, std::span<const Vertex> vertices, std::span<const int> indices,
                   const Rect* within) {
  Rect bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) bounds = bounds.Union({vertex.position, vertex.position});
  for (const Rect& window : windows) {
    const Rect clip = within ? window.Intersection(*within) : window, seen = bounds.Intersection(clip);
    if (seen.empty()) continue;
    // What its clip does not cut can share a batch with everything else.
    Batch& batch = BatchFor(page, seen == bounds ? viewport : clip, seen);
    const int first = static_cast<int>(batch.vertices.size());
    for (const Vertex& vertex : vertices) batch.vertices.push_back(vertex);
    for (const int index : indices) batch.indices.push_back(first + index);
  }
}

// A shape joins an earlier batch of its page if it overlaps nothing that was drawn in between.
Batch& Painter::BatchFor(const Page& page, const Rect& clip, const Rect& bounds) {
  constexpr std::size_t kMostBoxes = 48;
  for (std::size_t i = picture.batches.size(); i-- > 0;) {
    std::vector<Rect>& boxes = covered[i];
    if (picture.batches[i].texture == page && picture.batches[i].clip == clip) {
      if (boxes.size() < kMostBoxes && !boxes.back().Overlaps(bounds)) boxes.push_back(bounds);
      boxes.back() = boxes.back().Union(bounds);
      hulls[i] = hulls[i].Union(bounds);
      return picture.batches[i];
    }
    // What misses the box around them all misses each of them.
    if (hulls[i].Overlaps(bounds) && std::ranges::any_of(boxes, [&](const Rect& box) { return box.Overlaps(bounds); }))
      break;
  }
  covered.emplace_back().reserve(kMostBoxes);
  covered.back().push_back(bounds);
  hulls.push_back(bounds);
  Batch& added = picture.batches.emplace_back(Batch{.texture = page, .clip = clip});
  if (picture.batches.size() <= roomFor.size()) {
    const auto [vertices, indices] = roomFor[picture.batches.size() - 1];
    added.vertices.reserve(vertices);
    added.indices.reserve(indices);
  }
  return added;
}
