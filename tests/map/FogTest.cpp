#include "engine/scene/Scene.h"
#include "map/scene/FogOfWar.h"
#include "support/Fixtures.h"

using FogOverTheMap = EngineTest;

namespace {

std::vector<Ref<Node>> FogPieces() {
  std::vector<Ref<Node>> pieces;
  for (const Ref<Node>& node : Scene::root().children())
    if (node->name.starts_with("Fog object ")) pieces.push_back(node);
  return pieces;
}

}  // namespace

// A bank every 415 units from the start, each after the first drawn a little back under the one before, never more
// than twenty. Points that do not run forwards leave no fog at all, not even the fog there was.
TEST_F(FogOverTheMap, LaysABankEvery415UnitsAndNoMoreThanTwenty) {
  const struct {
    float start, finish;
    int banks;
  } cases[] = {{100, 100 + 415 * 3, 4}, {0, 414, 1},   {0, 415 * 19, 20},
               {0, 415 * 30, 20},       {500, 500, 0}, {500, 100, 0}};
  for (const auto& test : cases) {
    FogOfWar::instance().CreateFog(test.start, test.finish);
    Tick();
    const std::vector<Ref<Node>> pieces = FogPieces();
    ASSERT_EQ(static_cast<int>(pieces.size()), test.banks) << test.start << " to " << test.finish;
    for (int i = 0; i < test.banks; ++i) {
      const float x = pieces[i]->worldPosition().x, planned = test.start + 415.f * static_cast<float>(i);
      if (i == 0) {
        EXPECT_EQ(x, planned);
      } else {
        EXPECT_GE(x, planned - 50);
        EXPECT_LE(x, planned - 1);
      }
    }
  }
}
