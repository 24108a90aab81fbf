#include "app/motion/sk2dCameraZoomResizer.h"
#include "app/scenes/SceneManager.h"
#include "board/PlayPanel.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "levelscene/LevelScene.h"
#include "support/Fixtures.h"

namespace {

// A level open in landscape whose board zooms out on an upright screen, as a level with mice does.
class PortraitZoom : public GameTest {
protected:
  void SetUp() override {
    GameTest::SetUp();
    Do("level 1 7");
    resizer = &PlayPanel::instance->node().GetOrAdd<sk2dCameraZoomResizer>();
    Tick();
  }

  // Turns the screen upright and returns on the frame on which the turn is announced, when the level has laid itself
  // out again and the resizer has asked for its zoom.
  void TurnUpright() {
    bool announced = false;
    SceneManager::instance->onScreenOrientationChange.Add(resizer.get(), [&] { announced = true; });
    Do("size 720x1280");
    for (int frame = 0; frame < 60 && !announced; ++frame) Tick();
    ASSERT_TRUE(announced);
  }

  WorldCamera& Camera() { return *SceneManager::instance->mainCamera; }

  Ref<sk2dCameraZoomResizer> resizer;
};

}  // namespace

TEST_F(PortraitZoom, ZoomsTheBoardOutAndKeepsTheBackgroundsSize) {
  ASSERT_NO_FATAL_FAILURE(TurnUpright());
  const float zoom = Camera().zoom;
  Tick();  // The background is fitted to the new screen at the end of the announcing frame.
  Node& background = Scene::Find<LevelScene>()->background->node();
  const Vec3 scale = background.scale;
  Tick(5);
  EXPECT_FLOAT_EQ(Camera().zoom, zoom * 0.85f);
  EXPECT_FLOAT_EQ(background.scale.x, scale.x / 0.85f);
  EXPECT_FLOAT_EQ(background.scale.y, scale.y / 0.85f);
}

// A level without a background has nothing to keep the size of, and is left as it lays itself out.
TEST_F(PortraitZoom, WithoutABackgroundDoesNothing) {
  Scene::Find<LevelScene>()->background = nullptr;
  ASSERT_NO_FATAL_FAILURE(TurnUpright());
  const float zoom = Camera().zoom;
  Tick(5);
  EXPECT_EQ(Camera().zoom, zoom);
}

// The zoom waits a few frames after the turn. A level left in that time takes its zoom along, and the next scene's
// camera stays as that scene found it.
TEST_F(PortraitZoom, LeavingTheLevelBeforeTheZoomLeavesTheNextSceneAlone) {
  ASSERT_NO_FATAL_FAILURE(TurnUpright());
  Do("scene StartScene");
  ASSERT_FALSE(resizer);
  const float zoom = Camera().zoom;
  const Vec3 at = Camera().node().position;
  Tick(10);
  EXPECT_EQ(Camera().zoom, zoom);
  EXPECT_EQ(Camera().node().position, at);
}
