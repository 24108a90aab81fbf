#include "platform/Picture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

namespace {

// Pairs of triangles are compared by the position of their first index in their batch.
struct Shape {
  const Batch* batch;
  std::size_t first;

  const Vertex& corner(std::size_t i) const {
    return batch->vertices[static_cast<std::size_t>(batch->indices[first + i])];
  }
  bool operator==(const Shape& other) const {
    for (std::size_t i = 0; i < 3; ++i)
      if (!(corner(i) == other.corner(i))) return false;
    return true;
  }
};

float Area(const Rect& box) { return box.empty() ? 0 : box.width() * box.height(); }

// The changed boxes so far, kept few: each one costs a pass over the picture's shapes.
class Changes {
public:
  explicit Changes(const Rect& screen) : screen(screen) {}

  void Add(Rect box) {
    box = Rect{glm::floor(box.min), glm::ceil(box.max)}.Intersection(screen);
    if (box.empty()) return;
    // Boxes that overlap or nearly touch are drawn as one.
    constexpr float kSlack = 24 * 24;
    for (bool merged = true; merged;) {
      merged = false;
      for (auto other = boxes.begin(); other != boxes.end(); ++other) {
        const Rect both = other->Union(box);
        if (Area(both) <= Area(*other) + Area(box) + kSlack) {
          box = both;
          boxes.erase(other);
          merged = true;
          break;
        }
      }
    }
    if (boxes.size() < kMostKept) {
      boxes.push_back(box);
      return;
    }
    Rect& nearest = *std::ranges::min_element(boxes, {}, [&](const Rect& other) { return Cost(other, box); });
    nearest = nearest.Union(box);
  }

  void Add(const Shape& shape) { Add(BoxOf(*shape.batch, shape.first)); }

  void AddAll(const Batch& batch, std::size_t from, std::size_t to) {
    for (std::size_t first = from; first < to; first += 3) Add(BoxOf(batch, first));
  }

  std::vector<Rect> Done() && {
    constexpr std::size_t kMostBoxes = 32;
    while (boxes.size() > kMostBoxes) {
      std::size_t bestA = 0, bestB = 1;
      float bestCost = INFINITY;
      for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
          const float cost = Cost(boxes[a], boxes[b]);
          if (cost < bestCost) bestCost = cost, bestA = a, bestB = b;
        }
      }
      boxes[bestA] = boxes[bestA].Union(boxes[bestB]);
      boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
    return std::move(boxes);
  }

private:
  static constexpr std::size_t kMostKept = 64;
  // What drawing two boxes as one adds.
  static float Cost(const Rect& a, const Rect& b) { return Area(a.Union(b)) - Area(a) - Area(b); }

  Rect screen;
  std::vector<Rect> boxes;
};

// The heaviest common run of two sequences, by dynamic programming over their table, where a pair's weight is 0 if
// its two items cannot be paired: answers, for each item of either, whether it is in it, or false if the table would
// take more cells than are left.
template <typename Weight>
bool Align(std::size_t countA, std::size_t countB, Weight weight, std::vector<bool>& keptA, std::vector<bool>& keptB,
           std::size_t& cellsLeft) {
  keptA.assign(countA, false);
  keptB.assign(countB, false);
  if (countA == 0 || countB == 0) return true;
  const std::size_t cells = (countA + 1) * (countB + 1);
  if (cells > cellsLeft) return false;
  cellsLeft -= cells;
  const std::size_t width = countB + 1;
  std::vector<std::uint32_t> run((countA + 1) * width, 0);
  const auto at = [&](std::size_t a, std::size_t b) -> std::uint32_t& { return run[a * width + b]; };
  for (std::size_t a = countA; a-- > 0;) {
    for (std::size_t b = countB; b-- > 0;) {
      const std::uint32_t paired = weight(a, b);
      at(a, b) = std::max({at(a + 1, b), at(a, b + 1), paired ? paired + at(a + 1, b + 1) : 0});
    }
  }
  for (std::size_t a = 0, b = 0; a < countA && b < countB;) {
    const std::uint32_t paired = weight(a, b);
    if (paired && at(a, b) == paired + at(a + 1, b + 1)) {
      keptA[a++] = keptB[b++] = true;
    } else if (at(a + 1, b) >= at(a, b + 1)) {
      ++a;
    } else {
      ++b;
    }
  }
  return true;
}

// Adds where the triangles of two batches of the same page and clip differ.
void Compare(const Batch& before, const Batch& after, Changes& changes, std::size_t& cellsLeft) {
  const std::size_t countA = before.indices.size() / 3, countB = after.indices.size() / 3;
  const auto shapeA = [&](std::size_t i) { return Shape{&before, i * 3}; };
  const auto shapeB = [&](std::size_t i) { return Shape{&after, i * 3}; };
  std::size_t head = 0, tail = 0;
  while (head < countA && head < countB && shapeA(head) == shapeB(head)) ++head;
  while (tail < countA - head && tail < countB - head && shapeA(countA - 1 - tail) == shapeB(countB - 1 - tail)) ++tail;
  const std::size_t middleA = countA - head - tail, middleB = countB - head - tail;
  // Shapes that moved or changed, with nothing gained or lost between.
  if (middleA == middleB) {
    for (std::size_t i = head; i < head + middleA; ++i) {
      if (shapeA(i) == shapeB(i)) continue;
      changes.Add(shapeA(i));
      changes.Add(shapeB(i));
    }
    return;
  }
  std::vector<bool> keptA, keptB;
  if (!Align(
          middleA, middleB,
          [&](std::size_t a, std::size_t b) { return shapeA(head + a) == shapeB(head + b) ? 1u : 0u; }, keptA, keptB,
          cellsLeft)) {
    changes.AddAll(before, head * 3, (head + middleA) * 3);
    changes.AddAll(after, head * 3, (head + middleB) * 3);
    return;
  }
  for (std::size_t i = 0; i < middleA; ++i)
    if (!keptA[i]) changes.Add(shapeA(head + i));
  for (std::size_t i = 0; i < middleB; ++i)
    if (!keptB[i]) changes.Add(shapeB(head + i));
}

}  // namespace

Rect BoxOf(const Batch& batch, std::size_t first) {
  const Vec2 a = batch.vertices[static_cast<std::size_t>(batch.indices[first])].position,
             b = batch.vertices[static_cast<std::size_t>(batch.indices[first + 1])].position,
             c = batch.vertices[static_cast<std::size_t>(batch.indices[first + 2])].position;
  return Rect{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}.Intersection(batch.clip);
}

std::vector<Rect> ChangedAreas(const Picture& before, const Picture& after,
                               const std::vector<const Texture*>& changedPages) {
  const Rect screen{{0, 0}, {after.width, after.height}};
  if (before.width != after.width || before.height != after.height) return {screen};
  Changes changes(screen);
  // Batches are told apart by their contents' hash first: the table compares each with each.
  const auto hashes = [](const Picture& picture) {
    std::vector<std::size_t> found;
    for (const Batch& batch : picture.batches) {
      const auto bytes = [](const auto& items) {
        return std::string_view(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(items[0]));
      };
      found.push_back(std::hash<std::string_view>()(bytes(batch.vertices)) ^
                      std::hash<std::string_view>()(bytes(batch.indices)) * 31);
    }
    return found;
  };
  const std::vector<std::size_t> hashA = hashes(before), hashB = hashes(after);
  // What lines up is looked for in a bounded time; the rest counts as changed.
  std::size_t cellsLeft = 1 << 17;
  std::vector<bool> keptA, keptB;
  Align(
      before.batches.size(), after.batches.size(),
      [&](std::size_t a, std::size_t b) {
        const Batch &old = before.batches[a], &now = after.batches[b];
        if (old.texture != now.texture || old.clip != now.clip || std::ranges::count(changedPages, now.texture.get()))
          return 0u;
        return hashA[a] == hashB[b] && old == now ? 2u : 1u;
      },
      keptA, keptB, cellsLeft);
  // Batches of the same page and clip are paired in order, those that did not change first; the others changed
  // wholly.
  for (std::size_t a = 0, b = 0; a < before.batches.size() || b < after.batches.size();) {
    if (a < before.batches.size() && !keptA[a]) {
      changes.AddAll(before.batches[a], 0, before.batches[a].indices.size());
      ++a;
    } else if (b < after.batches.size() && !keptB[b]) {
      changes.AddAll(after.batches[b], 0, after.batches[b].indices.size());
      ++b;
    } else {
      Compare(before.batches[a++], after.batches[b++], changes, cellsLeft);
    }
  }
  return std::move(changes).Done();
}

void BoxesOf(const Batch& batch, std::vector<Rect>& boxes) {
  boxes.clear();
  for (std::size_t first = 0; first + 3 <= batch.indices.size(); first += 3) boxes.push_back(BoxOf(batch, first));
}

void TrianglesWithin(const Batch& batch, const std::vector<Rect>& boxes, const Rect& area, std::vector<int>& indices) {
  indices.clear();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (!boxes[i].Overlaps(area)) continue;
    const auto first = batch.indices.begin() + static_cast<std::ptrdiff_t>(i * 3);
    indices.insert(indices.end(), first, first + 3);
  }
}
