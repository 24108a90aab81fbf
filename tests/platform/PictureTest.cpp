/*
 * Checks that ChangedAreas returns boxes that hold the differences between two pictures without
 * being much larger than they need to be. Tests describe pictures as squares, which Of turns into
 * batches through Add. ExpectCovered then rasterizes both pictures and looks for changed pixels
 * outside the boxes. One box over the whole picture would pass that check, so limits on area or on
 * the number of boxes go with it in most cases. The last test covers BoxesOf and TrianglesWithin,
 * which pick the triangles of a batch that reach into a given area.
 */
#include "platform/Picture.h"

#include "platform/headless/Rasterizer.h"
#include "support/Fixtures.h"

namespace {

// Both textures are empty, so nothing but their addresses tells the two pages apart.
const auto kPage = std::make_shared<const Texture>(), kOtherPage = std::make_shared<const Texture>();

struct Square {
  Vec2 at;
  float side = 10;
  Pixel color{200, 40, 40, 255};
};

// A square of flat colour, as two triangles.
void Add(Batch& batch, const Square& square) {
  // Indices count from the start of the batch, so a second square gets 4, 5, 6, 6, 5, 7.
  const int first = static_cast<int>(batch.vertices.size());
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
    batch.vertices.push_back({square.at + corner * square.side, square.color, corner});
  for (const int index : {0, 1, 2, 2, 1, 3}) batch.indices.push_back(first + index);
}

// A batch without a clip of its own is clipped to the whole 200 by 100 picture.
Picture Of(std::vector<std::vector<Square>> batches, std::vector<Rect> clips = {}) {
  Picture picture{.width = 200, .height = 100};
  for (std::size_t i = 0; i < batches.size(); ++i) {
    Batch& batch = picture.batches.emplace_back(Batch{.clip = i < clips.size() ? clips[i] : Rect{{0, 0}, {200, 100}}});
    for (const Square& square : batches[i]) Add(batch, square);
  }
  return picture;
}

// Boxes that overlap are counted twice, so overlap uses up a case's allowance too.
float Area(const std::vector<Rect>& boxes) {
  float area = 0;
  for (const Rect& box : boxes) area += box.width() * box.height();
  return area;
}

// Drawing the second picture inside the boxes, over the first, gives the second: every pixel that differs lies in one.
void ExpectCovered(const Picture& before, const Picture& after, const std::vector<Rect>& boxes) {
  const Image old = Rasterize(before), now = Rasterize(after);
  for (int y = 0; y < now.height; ++y) {
    for (int x = 0; x < now.width; ++x) {
      // Both images are read at the same coordinates, so the two pictures must have the same size.
      if (old.At(x, y) == now.At(x, y)) continue;
      const Vec2 middle(x + 0.5f, y + 0.5f);
      ASSERT_TRUE(std::ranges::any_of(boxes, [&](const Rect& box) { return box.Contains(middle); }))
          << "a pixel that changed lies outside the boxes, at " << x << ", " << y;
    }
  }
  for (const Rect& box : boxes) EXPECT_EQ(box.min, glm::floor(box.min)) << "boxes are in whole pixels";
}

TEST(ChangedAreas, CoverWhatChangedAndLittleElse) {
  // The move from x 20 to 21.5 touches 20 to 31.5, which widens to whole pixels 20 to 32: hence 12
  // * 10 below.
  const Square still{{150, 70}}, moved{{20, 20}}, movedOn{{21.5f, 20}};
  struct Case {
    const char* name;
    Picture before, after;
    float mostArea;
  } cases[] = {
      {"nothing changed", Of({{moved, still}}), Of({{moved, still}}), 0},
      {"a square moved by a pixel and a half", Of({{moved, still}}), Of({{movedOn, still}}), 12 * 10},
      {"a square changed colour", Of({{moved, still}}), Of({{moved, {still.at, 10, {0, 0, 200, 255}}}}), 10 * 10},
      {"a square came between two others", Of({{moved, still}}), Of({{moved, {{90, 40}}, still}}), 10 * 10},
      {"a square went", Of({{moved, {{90, 40}}, still}}), Of({{moved, still}}), 10 * 10},
      {"a batch came between two others", Of({{moved}, {still}}), Of({{moved}, {{{90, 40}}}, {still}}), 10 * 10},
      {"a clip shrank", Of({{moved, still}}, {{{0, 0}, {200, 100}}}), Of({{moved, still}}, {{{0, 0}, {155, 100}}}),
       2 * 10 * 10},
      {"one square came and two others moved in the same batch", Of({{moved, {{60, 60}}, {{90, 10}}, still}}),
       Of({{movedOn, {{60, 61}}, {{30, 80}}, {{90, 10}}, still}}), 12 * 10 + 10 * 11 + 10 * 10},
      {"the picture changed size", Of({{moved}}),
       [&] {
         Picture larger = Of({{moved}});
         larger.width = 300;
         return larger;
       }(),
       300 * 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Rect> boxes = ChangedAreas(c.before, c.after);
    // A change of size is judged by area alone, as the two images cannot be compared pixel by
    // pixel.
    if (c.before.width == c.after.width) ExpectCovered(c.before, c.after, boxes);
    EXPECT_LE(Area(boxes), c.mostArea);
    // Boxes without any area would still pass the limit above.
    if (c.mostArea == 0) EXPECT_TRUE(boxes.empty());
  }
}

// The same square on another page, or many small changes all over: still every change is covered, by few boxes.
TEST(ChangedAreas, KeepFewBoxesAndMindThePages) {
  // The copy is taken before either texture is set, so the pages are the sole difference.
  Picture before = Of({{{{20, 20}}}}), after = before;
  after.batches[0].texture = kOtherPage;
  before.batches[0].texture = kPage;
  EXPECT_EQ(ChangedAreas(before, after), std::vector<Rect>{Rect({20, 20}, {30, 30})});
  EXPECT_TRUE(ChangedAreas(before, before).empty());
  // The third argument names pages whose pixels changed, which marks what is drawn from them even
  // between equal pictures.
  EXPECT_EQ(ChangedAreas(before, before, {kPage.get()}), std::vector<Rect>{Rect({20, 20}, {30, 30})})
      << "the page's pixels changed";

  // Sixty squares stand in four rows of fifteen with gaps between them, so staying within 32 boxes
  // takes joining some across the gaps.
  std::vector<Square> sparks, moved;
  for (int i = 0; i < 60; ++i) {
    const Vec2 at(3 + (i % 15) * 13, 3 + (i / 15) * 24);
    sparks.push_back({at, 4});
    moved.push_back({at + Vec2(0.5f, 0.25f), 4});
  }
  const Picture scattered = Of({sparks}), shifted = Of({moved});
  const std::vector<Rect> boxes = ChangedAreas(scattered, shifted);
  EXPECT_LE(boxes.size(), 32u);
  ExpectCovered(scattered, shifted, boxes);

  // Too many to line up in good time, once one more came: all of them count as changed.
  std::vector<Square> swarm, swarmOn;
  for (int i = 0; i < 1500; ++i) {
    swarm.push_back({{(i * 7) % 190, (i * 3) % 90}, 3});
    swarmOn.push_back({swarm.back().at + Vec2(1, 0), 3});
  }
  // From here on, squares in the second list sit one place later than their partners in the first.
  swarmOn.insert(swarmOn.begin() + 700, {{100, 50}, 3});
  ExpectCovered(Of({swarm}), Of({swarmOn}), ChangedAreas(Of({swarm}), Of({swarmOn})));
}

TEST(ChangedAreas, TrianglesWithinPicksWhatReachesIn) {
  const Picture picture = Of({{{{20, 20}}, {{60, 20}}, {{100, 20}}}});
  std::vector<Rect> boxes;
  BoxesOf(picture.batches[0], boxes);
  std::vector<int> indices;
  TrianglesWithin(picture.batches[0], boxes, Rect{{55, 0}, {75, 100}}, indices);
  EXPECT_EQ(indices, (std::vector<int>{4, 5, 6, 6, 5, 7}));
  // The indices still hold the six from the call above, so this also shows that the list is
  // emptied first.
  TrianglesWithin(picture.batches[0], boxes, Rect{{30, 0}, {60, 100}}, indices);  // Touching edges are not reached.
  EXPECT_TRUE(indices.empty());
}

}  // namespace
