#include "engine/render/Painter.h"

#include <algorithm>
#include <ranges>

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

Rect BoundsOfQuad(std::span<const Vertex, 4> corners) {
  const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position, d = corners[3].position;
  return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

bool SamePlace(const Transform& a, const Transform& b) {
  return a.right == b.right && a.up == b.up && a.origin == b.origin && a.depthScale == b.depthScale;
}

}  // namespace

Picture Painter::PaintScene() {
  static Painter painter;
  painter.Begin();
  std::vector<Sighting>& sightings = painter.sightings;
  Survey(Component::Role::Widget, sightings);
  for (std::size_t at = 0; at < sightings.size(); ++at) {
    // Widgets lie apart: the next asks for itself and what it will read besides while this one paints.
    if (at + 1 < sightings.size()) static_cast<const Widget&>(*sightings[at + 1].component).Prefetch();
    const Sighting& sighting = sightings[at];
    if (sighting.clip.empty()) continue;
    painter.MoveTo(sighting);
    bool painted = false;
    Guarded([&] {
      static_cast<const Widget&>(*sighting.component).Paint(painter);
      painted = true;
    });
    // What failed halfway is not to be repeated as if it were whole.
    if (!painted && painter.recording) painter.recording->whole = false;
    painter.EmitRecorded();
  }
  Picture picture = painter.Finish();
  Sprites& sprites = Service<Sprites>();
  sprites.onScreen.clear();
  for (const Batch& batch : picture.batches) sprites.onScreen.push_back(batch.texture.get());
  if (std::exchange(sprites.freeAfterPaint, false)) sprites.FreeIdlePages();
  return picture;
}

void Painter::Begin() {
  used = 0;
  recording = nullptr;
  screenToWindow = Screen::toWindow();
  viewport = Rounded(screenToWindow.Apply(Rect{{0, 0}, Screen::size()}));
}

Picture Painter::Finish() {
  recording = nullptr;
  Picture picture{.width = static_cast<int>(Screen::windowSize().x),
                  .height = static_cast<int>(Screen::windowSize().y)};
  picture.batches.reserve(used);
  for (Slot& slot : std::span(slots).first(used)) {
    picture.batches.push_back(Batch{.texture = std::move(slot.page),
                                    .clip = slot.clip,
                                    .vertices = slot.vertices.Take(),
                                    .indices = slot.indices.Take()});
  }
  return picture;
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
    std::size_t at = 0;
    for (const Memo::Run& run : memo.runs) {
      EmitQuads(run.page, std::span(memo.corners).subspan(at, 4 * run.quads), run.bounds);
      at += 4 * run.quads;
    }
    return true;
  }
  memo.toWindow = toWindow;
  memo.alpha = alpha;
  memo.corners.clear();
  memo.runs.clear();
  memo.whole = true;
  recording = &memo;
  emittedRuns = emittedCorners = 0;
  return false;
}

// A widget's memo goes into the picture once the widget has painted it, as it will when it is repeated, so that the
// picture is the same either way.
void Painter::EmitRecorded() {
  if (!recording) return;
  for (; emittedRuns < recording->runs.size(); ++emittedRuns) {
    const Memo::Run& run = recording->runs[emittedRuns];
    EmitQuads(run.page, std::span(recording->corners).subspan(emittedCorners, 4 * run.quads), run.bounds);
    emittedCorners += 4 * run.quads;
  }
}

void Painter::Fill(const Page& page, const Quad& quad, const Rect& uv, Color bottom, Color top) {
  const Pixel low = ToPixel(bottom, alpha), high = top == bottom ? low : ToPixel(top, alpha);
  if (low.a == 0 && high.a == 0) return;
  const std::array<Vertex, 4> corners{{{toWindow.Apply(quad[0]), low, {uv.min.x, uv.max.y}},
                                       {toWindow.Apply(quad[1]), low, uv.max},
                                       {toWindow.Apply(quad[2]), high, uv.min},
                                       {toWindow.Apply(quad[3]), high, {uv.max.x, uv.min.y}}}};
  const Rect bounds = BoundsOfQuad(corners);
  if (!recording) {
    EmitQuads(page, corners, bounds);
    return;
  }
  recording->corners.insert(recording->corners.end(), corners.begin(), corners.end());
  auto& runs = recording->runs;
  if (runs.empty() || runs.back().page != page || emittedRuns == runs.size()) {
    runs.push_back({page, 1, bounds});
  } else {
    ++runs.back().quads;
    runs.back().bounds = runs.back().bounds.Union(bounds);
  }
}

void Painter::Triangles(const Page& page, std::span<const Vertex> vertices, std::span<const int> indices,
                        const Rect& within) {
  if (recording) {
    recording->whole = false;  // A memo holds quads only.
    EmitRecorded();            // What the widget filled before lies under these.
  }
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
    Slot& slot = SlotFor(page, seen == bounds ? viewport : clip, seen);
    const int first = static_cast<int>(slot.vertices.size());
    slot.vertices.Append(vertices);
    for (const int index : indices) slot.indices.Append(first + index);
  }
}

// Quads whose corners are four by four in `corners`, `bounds` around them all. Those that a window holds whole go into
// the picture together; where a window cuts them, each goes on its own, cut to the window.
void Painter::EmitQuads(const Page& page, std::span<const Vertex> corners, const Rect& bounds) {
  const auto append = [](Slot& slot, std::span<const Vertex> quads) {
    const int first = static_cast<int>(slot.vertices.size()), last = first + static_cast<int>(quads.size());
    slot.vertices.Append(quads);
    for (int corner = first; corner < last; corner += 4) {
      for (const int offset : kQuadIndices) slot.indices.Append(corner + offset);
    }
  };
  for (const Rect& window : windows) {
    const Rect seen = bounds.Intersection(window);
    if (seen.empty()) continue;
    if (seen == bounds) {
      append(SlotFor(page, viewport, bounds), corners);
      continue;
    }
    for (std::size_t at = 0; at < corners.size(); at += 4) {
      const std::span<const Vertex, 4> quad = corners.subspan(at).first<4>();
      const Rect own = BoundsOfQuad(quad);
      const Rect cut = own.Intersection(window);
      if (!cut.empty()) append(SlotFor(page, cut == own ? viewport : window, cut), quad);
    }
  }
}

// A shape joins an earlier batch of its page if it overlaps nothing that was drawn in between.
Painter::Slot& Painter::SlotFor(const Page& page, const Rect& clip, const Rect& bounds) {
  for (Slot& slot : std::span(slots).first(used) | std::views::reverse) {
    const std::span<Rect> parts = std::span(slot.covered).first(slot.parts);
    if (slot.page == page && slot.clip == clip) {
      if (slot.parts < Slot::kMostParts && !parts.back().Overlaps(bounds)) {
        slot.covered[slot.parts++] = bounds;
      } else {
        parts.back() = parts.back().Union(bounds);
      }
      slot.hull = slot.hull.Union(bounds);
      return slot;
    }
    // What misses the box around them all misses each of them.
    if (slot.hull.Overlaps(bounds) &&
        std::ranges::any_of(parts, [&](const Rect& part) { return part.Overlaps(bounds); }))
      break;
  }
  if (used == slots.size()) slots.emplace_back();
  Slot& added = slots[used++];
  added.page = page;
  added.clip = clip;
  added.hull = added.covered[0] = bounds;
  added.parts = 1;
  added.vertices.Restart();
  added.indices.Restart();
  return added;
}
