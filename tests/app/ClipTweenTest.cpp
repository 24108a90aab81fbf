#include "app/clips/MovieClipController.h"
#include "support/Fixtures.h"

namespace {

// "gap" tweens from an empty keyframe into one that shows something; "slide" tweens one object across four frames.
constexpr const char* kClips = R"({"library": [
  {"name": "gem_1", "type": "image"},
  {"name": "gap", "type": "clip", "totalFrames": 8, "layers": [{"name": "only", "frames": [
    {"index": 0, "duration": 4, "tween": {"type": "motion"}},
    {"index": 4, "duration": 4, "objects": [{"reference": "gem_1", "name": "late", "x": 40}]}]}]},
  {"name": "slide", "type": "clip", "totalFrames": 8, "layers": [{"name": "only", "frames": [
    {"index": 0, "duration": 4, "objects": [{"reference": "gem_1", "name": "mover"}]},
    {"index": 4, "duration": 4, "objects": [{"reference": "gem_1", "name": "mover", "x": 40}]}]}]}]})";

using ClipTweens = EngineTest;

// A tween needs something to move at both ends. Where there is nothing, the frames in between show nothing new.
TEST_F(ClipTweens, MoveNothingWhereALayerShowsNothing) {
  auto& controller = Node::Create("Set").Add<MovieClipController>();
  controller.data = std::make_shared<MovieClipControllerData>(kClips);

  const Ref<MovieClip> gap = controller.GetMovieClip("gap", 0, Layer::Default)->Get<MovieClip>();
  Tick(4);
  EXPECT_EQ(gap->currentFrame(), 3);
  EXPECT_EQ(gap->node().children().size(), 0u);
  Tick();
  EXPECT_EQ(gap->node().Child("late").position.x, 40);

  // The moving object is hidden by someone else half way: the tween has nothing left to move.
  const Ref<MovieClip> slide = controller.GetMovieClip("slide", 0, Layer::Default)->Get<MovieClip>();
  Tick(2);
  Node& mover = slide->node().Child("mover");
  EXPECT_EQ(mover.position.x, 10);
  mover.SetActive(false);
  Tick();
  EXPECT_EQ(slide->currentFrame(), 2);
  EXPECT_EQ(mover.position.x, 10);
  Tick(2);
  EXPECT_TRUE(mover.IsActive());
  EXPECT_EQ(mover.position.x, 40);
}

}  // namespace
