/*
 * Plays small clips from a JSON library and checks the frames they pass through and the nodes they
 * place. The fixture builds a controller around that library, asks it for the "walk" clip and
 * ticks once, so each test starts with a clip that is already running. Keyframes place named
 * objects as child nodes, and the tests look these up by name to read position, turn, colour and
 * visibility. The last tests swap the data under a living clip and borrow clips from a pool.
 */
#include "app/clips/MovieClipController.h"
#include "engine/sprites/Sprite.h"
#include "support/Fixtures.h"

using testing::ElementsAre;

namespace {

constexpr const char* kClips = R"({"library": [
  {"name": "gem_1", "type": "image"},
  {"name": "gem_2", "type": "image"},
  {"name": "inner", "type": "clip", "layers": [{"name": "only", "frames": [
    {"objects": [{"reference": "gem_2", "name": "leaf", "colorTransform": {"colorAlphaPercent": 50}}]}]}]},
  {"name": "walk", "type": "clip", "totalFrames": 10, "width": 300, "height": 200, "layers": [
    {"name": "labels", "frames": [
      {"index": 0}, {"index": 4, "name": "a"},
      {"index": 5, "duration": 3, "objects": [{"reference": "gem_1", "name": "brief"}]}]},
    {"name": "moving", "frames": [
      {"index": 0, "duration": 4, "objects": [{"reference": "gem_1", "name": "mover"}]},
      {"index": 4, "duration": 6, "objects": [{"reference": "gem_1", "name": "mover", "x": 40, "y": 80}]}]},
    {"name": "turning", "frames": [
      {"index": 0, "duration": 4, "objects": [{"reference": "gem_1", "name": "turner", "anchorX": 10}]},
      {"index": 4, "duration": 6, "objects": [{"reference": "gem_1", "name": "turner", "x": 20, "rotation": 180}]}]},
    {"name": "nested", "frames": [{"duration": 10, "objects": [
      {"reference": "inner", "name": "twig", "colorTransform": {"colorAlphaPercent": 50}}]}]}]},
  {"name": "swap", "type": "clip", "totalFrames": 3, "layers": [{"name": "only", "frames": [
    {"index": 0, "objects": [{"reference": "gem_1", "name": "a"}]},
    {"index": 1, "objects": [{"reference": "gem_2", "name": "b"}, {"reference": "gem_1", "name": "a", "x": 7}]},
    {"index": 2, "objects": [{"reference": "gem_2", "name": "b", "x": 9}]}]}]}]})";

class Clips : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    controller = Node::Create("Set").Add<MovieClipController>();
    controller->data = std::make_shared<MovieClipControllerData>(kClips);
    clip = controller->GetMovieClip("walk", 3, Layer::Default)->Get<MovieClip>();
    Tick();
  }

  // Ticks one frame at a time and notes where the clip stands after each, so the list has one
  // entry per tick.
  std::vector<int> Frames(int ticks) {
    std::vector<int> frames;
    for (; ticks > 0; --ticks) {
      Tick();
      frames.push_back(clip->currentFrame());
    }
    return frames;
  }

  Ref<MovieClipController> controller;
  Ref<MovieClip> clip;
};

TEST_F(Clips, HoldsTheLastFrameForItsCallbackAndThenLoops) {
  int calls = 0;
  clip->GotoAndStop(7);
  // The callback is given once and runs once, however often the clip loops afterwards. The one it
  // sets from inside itself must never run, or `calls` would jump by 100.
  clip->Play([&] { clip->Play([&] { calls += 100; }), ++calls; });
  // Frame 9 is the last of ten and shows for two ticks before the clip goes back to 0.
  EXPECT_THAT(Frames(4), ElementsAre(8, 9, 9, 0));
  Tick(30);
  EXPECT_EQ(calls, 1);

  clip->Play("a", "", [&] { ++calls; });
  // Playing from label "a" loops back to its frame 4 and not to 0, and here the last frame is not
  // held.
  EXPECT_THAT(Frames(7), ElementsAre(5, 6, 7, 8, 9, 4, 5));
  Tick(30);
  EXPECT_EQ(calls, 2);
}

TEST_F(Clips, TweensTurnsNestsAndHides) {
  const Node& root = clip->node();
  Tick(2);
  // Halfway between (0, 0) and (40, 80). The data counts y downwards and the nodes upwards, hence
  // -40.
  EXPECT_EQ(Vec2(root.Child("mover").position), Vec2(20, -40));
  EXPECT_EQ(root.Child("turner").rotation, -90);
  // The node turns about its anchor. Halfway, the anchor point is at (10, 0), and the offset (10,
  // 0) turned by -90 degrees is (0, -10); taking it away gives (10, 10).
  EXPECT_NEAR(glm::distance(Vec2(root.Child("turner").position), Vec2(10, 10)), 0, 1e-4);
  // The alphas of the clip and of its leaf multiply: 0.5 * 0.5.
  EXPECT_EQ(root.Child("twig/leaf").Get<Sprite>().color.a, 0.25f);
  // The depth asked for in SetUp reaches the sprites of nested clips too.
  EXPECT_EQ(root.Child("twig/leaf").Get<Sprite>().depth, 3);
  EXPECT_LT(root.Child("twig/leaf").position.z, root.Child("turner").position.z);
  Tick(6);
  EXPECT_TRUE(root.Child("brief").IsActive());
  Tick();
  EXPECT_FALSE(root.Child("brief").IsActive());
}

// A clip remembers which of its objects each keyframe places, which layer each layer of its data plays, and what
// each reference names; none of it may outlast what it was taken from.
TEST_F(Clips, KeyframesFindTheirObjectsAndAClipFollowsItsData) {
  const Ref<MovieClip> swap = controller->GetMovieClip("swap", 0, Layer::Default)->Get<MovieClip>();
  const Node& top = swap->node();
  // The second round steps back from frame 2 to 1, so "a" must reappear and "b" must return from 9
  // to 0.
  for (int round = 0; round < 2; ++round) {
    swap->GotoAndStop(1);
    EXPECT_EQ(top.Child("a").position.x, 7);
    EXPECT_EQ(top.Child("b").position.x, 0);
    swap->GotoAndStop(2);
    EXPECT_EQ(top.Child("b").position.x, 9);
    EXPECT_FALSE(top.Child("a").IsActive());
  }
  // Both rounds used the same two nodes; a keyframe reuses an object of the same name.
  EXPECT_EQ(top.childCount(), 2);

  // The same clip given other data plays that data's layers.
  clip->data = controller->FindMovieClipData("swap");
  clip->GotoAndStop(1);
  EXPECT_EQ(clip->node().Child("a").position.x, 7);

  // A tree played from another set looks its references up in that set, where "gem_1" is a clip.
  auto other = std::make_shared<MovieClipControllerData>(R"({"library": [
    {"name": "gem_1", "type": "clip", "layers": []}, {"name": "gem_2", "type": "image"}]})");
  swap->root->set = other;
  swap->GotoAndStop(0);
  EXPECT_TRUE(top.Child("a").Find<MovieClip>());
  swap->root->set = controller->data;
}

TEST_F(Clips, APoolReusesItsClipsAndAnswersNoneWhereItHasNone) {
  MovieClipPoolHelper pool(&controller->node(), "walk");
  pool.Fill(1);
  // The pool was filled with one clip, so the second Pop() has to make another.
  const Ref<MovieClip> first = pool.Pop(), second = pool.Pop();
  EXPECT_NE(first.get(), second.get());
  pool.Push(*second);
  EXPECT_EQ(pool.Pop().get(), second.get());
  // A clip fresh from the pool has not shown a frame yet.
  EXPECT_EQ(second->currentFrame(), -1);
  // "gem_1" is an image in this library, so there is no clip to hand out.
  EXPECT_FALSE(MovieClipPoolHelper(&controller->node(), "gem_1").Pop());
  EXPECT_FALSE(MovieClipPoolHelper(nullptr, "walk").Pop());
}

}  // namespace
