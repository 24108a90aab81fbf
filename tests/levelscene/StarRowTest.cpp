#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "levelscene/hud/StarContainer.h"
#include "support/Fixtures.h"

// A row of stars starts empty and small, and fills one star after another, each with its sound.
class StarRow : public GameTest {};

TEST_F(StarRow, FillsOneStarAfterAnother) {
  Do("show ShowAbortLevel\ntap Stay\nwait 1");  // The game finishes starting, and its scene stays.
  Node& row = Build(R"(<node name="Row"><StarContainer starPositions="0 0 0, 150 0 0, 300 0 0" activateTimeout="0.5"/>
                       </node>)",
                    Scene::Find("Panel").get());
  Tick(2);
  ASSERT_EQ(row.childCount(), 3);
  for (int at = 0; at < 3; ++at) {
    EXPECT_EQ(row.ChildAt(at).position, Vec3(150.f * at, 0, 0));
    EXPECT_EQ(row.ChildAt(at).scale, Vec3(0.3f, 0.3f, 1));
  }
  const auto fullStars = [&row] {
    int full = 0;
    for (int at = 0; at < row.childCount(); ++at) full += row.ChildAt(at).childCount();
    return full;
  };
  row.Get<StarContainer>().Activate();
  Do("wait 0.1");
  EXPECT_EQ(fullStars(), 1);
  Do(R"(expect /sounds has "star_got"
        wait 0.5)");
  EXPECT_EQ(fullStars(), 2);
  // The first has landed on its empty star, at its own size.
  EXPECT_EQ(row.ChildAt(0).ChildAt(0).position, Vec3(0, 0, -2));
  EXPECT_EQ(row.ChildAt(0).ChildAt(0).scale, Vec3(1));
  EXPECT_GT(row.ChildAt(0).ChildAt(0).Get<Sprite>().depth, row.ChildAt(0).Get<Sprite>().depth);  // And covers it.
  Do("wait 0.5");
  EXPECT_EQ(fullStars(), 3);
}
