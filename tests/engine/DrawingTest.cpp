/*
 * Checks what the engine paints and how its tweens and animators move. The painting tests build a
 * small scene from markup, paint it, and either look at single pixels of the rasterized picture or
 * compare whole pictures, which shows whether work kept from the last picture is still right after
 * a change. The motion tests advance the clock by ticks or waits and compare positions, events and
 * their order. Painting does not need a tick, so a change to a node can be looked at straight
 * away.
 */
#include <array>
#include <new>

#include "base/Bundle.h"
#include "base/Image.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteAnimator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "platform/headless/Rasterizer.h"
#include "support/Fixtures.h"

using testing::ElementsAre;

namespace {

class Painting : public EngineTest {
protected:
  // The colour at a point measured from the middle of the screen.
  std::string ColorAt(int x, int y) {
    // The middle of the picture is pixel (640, 360). The scene's y grows upwards and the picture's
    // rows downwards, hence the minus: y = 60 is read from row 300. Each call paints anew.
    const Pixel pixel = Rasterize(driver->engine().Paint()).At(640 + x, 360 - y);
    return fmt::format("{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
  }
};

TEST_F(Painting, TheWorldSortsByDepthThenZAndTheInterfaceCoversIt) {
  // The squares share one centre and grow from 10 to 60, so each shows only as a ring around the
  // smaller ones, provided those are painted later. The Panel of depth 1 wins over a Shade of
  // depth 9 in a lower Panel. Without a Panel, depth 1 at z 9 still beats z -1, which in turn
  // beats z 0.
  Build(R"(
    <node>
      <node><Panel depth="1"/><Shade size="10" color="#000001"/></node>
      <node><Panel/><Shade size="20" color="#000002" depth="9"/><Shade size="30" color="#000003"/></node>
      <node at="0 0 9"><Shade size="40" color="#000004" depth="1"/></node>
      <node at="0 0 -1"><Shade size="50" color="#000005"/></node>
      <node><Shade size="60" color="0 0 4 4"/></node>
    </node>)");
  std::vector<std::string> rings;
  // Samples x = 2, 7, 12, 17, 22 and 27, one in each ring, as the squares' edges lie at 5, 10, 15
  // and so on up to 30.
  for (int x = 2; x < 30; x += 5) rings.push_back(ColorAt(x, 0));
  EXPECT_THAT(rings, ElementsAre("000001", "000002", "000003", "000004", "000005", "0000ff"));
}

TEST_F(Painting, PanelsClipAndCutHoles) {
  Build(R"(
    <node>
      <Panel clip="100"/>
      <Shade size="500" color="#ff0000"/>
      <node alpha="0.5"><Panel clip="20" invertClip="true"/><Shade size="500" color="#0000ff"/></node>
    </node>)");
  // The inverted clip leaves out the middle 20 units of the blue square, so the red shows through
  // undimmed.
  EXPECT_EQ(ColorAt(0, 0), "ff0000");
  // Half blue over red leaves 7f of the red. Blending twice along the shared edge would leave only
  // about half of that.
  EXPECT_EQ(ColorAt(30, 30), "7f0080");  // On the seam of two triangles, and blended once.
  // The outer clip of 100 reaches 50 units from the middle, so this point shows the backdrop.
  EXPECT_EQ(ColorAt(60, 0), "1a0f3a");
}

TEST_F(Painting, ShapesShareABatchOnlyWhereTheOrderCannotShow) {
  Node& root = Build(R"(
    <node>
      <node at="-200 0"><Sprite sprite="gem_1"/></node>
      <node at="-300 200"><Shade size="20" color="#ffffff"/></node>
      <node><Shade size="100" color="#ffffff"/></node>
      <node name="Moving" at="200 0"><Sprite sprite="gem_1"/></node>
    </node>)");
  const Picture apart = driver->engine().Paint();
  Tick();
  // In plain order it would take three: gem, shades, gem. The last gem overlaps neither shade, so
  // it can join the first one's batch.
  EXPECT_EQ(apart.batches.size(), 2u);
  EXPECT_TRUE(driver->engine().Paint() == apart);
  // Now the gem lies over the white square and has to be painted after it; joined to the first
  // batch it would be hidden.
  root.Child("Moving").position.x = 0;
  EXPECT_NE(ColorAt(0, 0), "ffffff");
}

// The walk over the scene passes over a branch that holds no widget, so every way in which one comes into a branch
// has to be seen there.
TEST_F(Painting, AWidgetIsPaintedWhereverItComesIntoTheScene) {
  const auto shade = [](Node& node, float size, Color color) {
    Shade& added = node.Add<Shade>();
    added.size = Vec2(size);
    added.color = color;
    return Ref<Shade>(added);
  };
  constexpr const char* kBackdrop = "1a0f3a";  // Where nothing is drawn.
  Node& root = Build(R"(
    <node>
      <node name="Empty"><node name="Deep"/></node>
      <node name="Aside" at="400 0"><node name="Lent"><Shade size="10" color="#0000ff"/></node></node>
    </node>)");
  // This picture is taken while the branch is still empty, so the walk has already had the chance
  // to pass it over when the first widget arrives.
  EXPECT_EQ(ColorAt(0, 0), kBackdrop);

  shade(root.Child("Empty/Deep"), 40, Color(1, 0, 0, 1));
  EXPECT_EQ(ColorAt(0, 0), "ff0000") << "added to a node";
  Node& made = Node::Create("Made");
  shade(made, 30, Color(0, 1, 0, 1));
  made.SetParent(&root.Child("Empty/Deep"));
  EXPECT_EQ(ColorAt(0, 0), "00ff00") << "on a node that moves into the branch";
  // The node keeps its local position when it changes parents, so its square goes from x = 400 to
  // the middle.
  root.Child("Aside/Lent").SetParent(&root.Child("Empty/Deep"));
  EXPECT_EQ(ColorAt(0, 0), "0000ff") << "from another branch";
  EXPECT_EQ(ColorAt(400, 0), kBackdrop) << "gone from the branch that it left";
  // Index 5 is past the end of the two siblings and means the last place, which is painted on top.
  root.Child("Empty/Deep/Made").SetSiblingIndex(5);
  EXPECT_EQ(ColorAt(0, 0), "00ff00") << "moved among its siblings";

  // Only the two children's widgets go. The red square sits on Deep itself and must still be
  // found.
  DestroyNow(root.Child("Empty/Deep/Made").Find<Shade>());
  DestroyNow(root.Child("Empty/Deep/Lent").Find<Shade>());
  EXPECT_EQ(ColorAt(0, 0), "ff0000") << "its neighbours destroyed";
  // Aside lost its only widget when Lent moved out. The offset of -400 cancels Aside's own 400 and
  // brings the square to the middle.
  Node& later = Node::Create("Later", &root.Child("Aside"));
  later.position.x = -400;
  shade(later, 20, Color(1, 1, 0, 1));
  EXPECT_EQ(ColorAt(0, 0), "ffff00") << "in a branch emptied before";
  Node& shared = Node::Create("Shared", &root);
  // A plain component comes first, so the Shade is not the first one on its node, and becomes so
  // only when this one is destroyed.
  const Ref<Component> before = shared.Add<Component>();
  shade(shared, 60, Color(0, 1, 1, 1));
  EXPECT_EQ(ColorAt(0, 0), "00ffff") << "after another component";
  DestroyNow(before);
  EXPECT_EQ(ColorAt(0, 0), "00ffff") << "once a component before it is gone";

  // The scene's only widget is two levels below its root, so it is found only if the branches of a
  // freshly opened scene are walked too.
  Service<Resources>().Mount(std::make_shared<Bundle>(
      Bundle::Assets{{"templates/Scenes/Shaded.xml",
                      R"(<node><node><node><Shade size="50" color="#ff00ff"/></node></node></node>)"}}));
  Do("scene Shaded");
  EXPECT_EQ(ColorAt(0, 0), "ff00ff") << "in a scene that opens";
}

// A widget that is painted as it was keeps its quads from the last picture: whatever it was changed in, the picture
// after the change is the one that a widget built with that change paints the first time.
TEST_F(Painting, AChangedWidgetIsPaintedAfresh) {
  constexpr const char* kScene = R"(
    <node>
      <node name="Clipped"><Panel clip="300 200"/>
        <node name="Gem" at="-60 0"><Sprite sprite="gem_1"/></node>
        <node name="Panel" at="60 0"><Sprite sprite="gem_1" size="90 40"/></node>
        <node name="Text" at="0 -60"><Label text="Lindwood" style="counter" color="#ffffff" ink="#102030"/></node>
      </node>
    </node>)";
  // Each change is applied twice, once to a scene already painted and once to a new one, so it
  // must set values outright and not depend on what was there.
  const std::vector<std::pair<const char*, std::function<void(Node&)>>> changes = {
      {"the sprite", [](Node& root) { root.Child("Clipped/Gem").Get<Sprite>().SetSprite("gem_2"); }},
      {"its colour", [](Node& root) { root.Child("Clipped/Gem").Get<Sprite>().color = Color().WithAlpha(0.5f); }},
      {"its size", [](Node& root) { root.Child("Clipped/Panel").Get<Sprite>().size.x = 40; }},
      {"its fill", [](Node& root) { root.Child("Clipped/Panel").Get<Sprite>().fill = 0.5f; }},
      {"a flip", [](Node& root) { root.Child("Clipped/Gem").Get<Sprite>().flipY = true; }},
      {"its place", [](Node& root) { root.Child("Clipped/Gem").position.y = 30; }},
      {"a parent's fade", [](Node& root) { root.Child("Clipped").alpha = 0.5f; }},
      {"a parent's clip", [](Node& root) { root.Child("Clipped").Get<Panel>().clip = {100, 200}; }},
      {"the text", [](Node& root) { root.Child("Clipped/Text").Get<Label>().SetText("Lindwald"); }},
      {"the text's colour", [](Node& root) { root.Child("Clipped/Text").Get<Label>().color = {1, 0, 0, 1}; }},
      {"its outline's", [](Node& root) { root.Child("Clipped/Text").Get<Label>().ink = Color{0, 1, 0, 1}; }},
      {"its style", [](Node& root) { root.Child("Clipped/Text").Get<Label>().style = "body"; }},
      {"its pivot", [](Node& root) { root.Child("Clipped/Text").Get<Label>().pivot = Pivot(Side::Left); }},
      {"its alignment",
       [](Node& root) {
         Label& label = root.Child("Clipped/Text").Get<Label>();
         // The box is made wider than the text, since alignment shows only where there is room to
         // spare.
         label.size = {300, 0};
         label.align = Pivot(Side::Left);
       }},
  };
  for (const auto& [what, change] : changes) {
    Node& seen = Build(kScene);
    const Picture before = driver->engine().Paint();
    // An unchanged scene has to repeat its picture exactly; otherwise the difference found after
    // the change would prove nothing.
    ASSERT_TRUE(driver->engine().Paint() == before);
    change(seen);
    const Picture after = driver->engine().Paint();
    // Destroyed before its twin is built, so that the second picture does not hold both scenes.
    DestroyNow(&seen);
    Node& built = Build(kScene);
    change(built);
    // The first check fails if the change did not reach the picture at all, the second if only
    // part of it did.
    EXPECT_FALSE(after == before) << what;
    EXPECT_TRUE(after == driver->engine().Paint()) << what;
    DestroyNow(&built);
  }
}

// A sprite's memo holds the frame that it was painted from and lets go of it, its page with it, once the sprite is
// given another: a frame made later at the same address is painted as itself.
TEST_F(Painting, ASpriteLetsGoOfAFrameAndPaintsTheNextOneAtItsAddress) {
  Sprite& sprite = Build(R"(<node><Sprite size="40"/></node>)").Get<Sprite>();
  // Fixed storage for one frame at a time, so that two frames made one after the other are certain
  // to have the same address.
  alignas(SpriteFrame) std::array<std::byte, sizeof(SpriteFrame)> place{};
  const auto decodedAtPlace = [&](Pixel colour) {
    const Sprites::Frame decoded = SpriteFrame::Decode(Image(4, 4, colour).EncodePng());
    // The deleter runs the destructor and frees nothing, because the storage belongs to the array.
    // The frame before must be gone by the time this is called again.
    return Sprites::Frame(new (place.data()) SpriteFrame(*decoded),
                          [](const SpriteFrame* frame) { frame->~SpriteFrame(); });
  };
  Sprites::Frame red = decodedAtPlace({255, 0, 0, 255});
  const std::weak_ptr<const SpriteFrame> redHeld = red;
  const std::weak_ptr<const Texture> redPage = red->texture;
  // The exchange gives away the test's own reference, so from here on only the sprite's side keeps
  // the frame alive and the weak pointers can tell when it lets go.
  sprite.SetFrame(std::exchange(red, nullptr));
  EXPECT_EQ(ColorAt(0, 0), "ff0000");

  sprite.SetFrame(nullptr);
  // Nothing is painted in between, so SetFrame itself has to drop the memo's hold. The test stops
  // here on failure because the next frame is built over the same storage.
  ASSERT_TRUE(redHeld.expired());
  EXPECT_TRUE(redPage.expired()) << "the page went with the frame";
  sprite.SetFrame(decodedAtPlace({0, 0, 255, 255}));
  EXPECT_EQ(ColorAt(0, 0), "0000ff");
  sprite.SetFrame(nullptr);  // Before its place goes.
}

// The order of the last picture is kept while it holds.
TEST_F(Painting, AWidgetThatChangesDepthMovesInTheOrder) {
  Node& root = Build(R"(
    <node>
      <node name="Back"><Shade size="40" color="#000001"/></node>
      <node name="Front" at="0 0 -1"><Shade size="40" color="#000002"/></node>
    </node>)");
  EXPECT_EQ(ColorAt(0, 0), "000002");
  root.Child("Back").Get<Shade>().depth = 1;
  EXPECT_EQ(ColorAt(0, 0), "000001");
  root.Child("Back").Get<Shade>().depth = 0;
  // A smaller z is nearer, so -2 puts Back ahead of Front's -1 and it stays on top although its
  // depth is 0 again.
  root.Child("Back").position.z = -2;
  EXPECT_EQ(ColorAt(0, 0), "000001");
}

TEST_F(Painting, ALabelFitsItsBox) {
  Label& label = Build("<node><Label/></node>").Get<Label>();
  EXPECT_EQ(label.width(), 0);
  label.SetText("Съешь ещё этих булок");
  // Measured before any box is set, as the yardstick for the boxes below.
  const Vec2 natural = label.printedSize();

  label.size = {natural.x * 0.9f, natural.y};
  EXPECT_LT(label.printedSize().y, natural.y) << "a little too long: shrinks on one line";
  label.size = {natural.x * 0.6f, 0};
  // A height of 0 sets no limit. Exactly twice the natural height means two lines at the full font
  // size, with no shrinking.
  EXPECT_EQ(label.height(), natural.y * 2) << "any height: wraps";
  // One box is wide and low, the other narrow and tall, so each dimension gets its turn as the
  // tight one. The height may be exceeded by up to a quarter of the printed font size.
  for (const Vec2& box : {Vec2(120, 40), Vec2(30, 200)}) {
    label.size = box;
    EXPECT_LE(label.printedSize().x, box.x);
    EXPECT_LE(label.printedSize().y, box.y + label.printedFontSize() / 4);
  }
}

TEST_F(Painting, TablesAndAnchorsFollowTheScreen) {
  const Node& root = Build(R"(
    <node>
      <Panel/>
      <Anchor side="topLeft" offset="10 -10" portraitSide="bottom"/>
      <Table perLine="2" gap="4"/>
      <node><Widget size="20 10"/></node><node active="false"><Widget size="99"/></node>
      <node><Widget size="10 30" pivot="topLeft"/></node><node><Widget size="8"/></node>
    </node>)");
  Tick();
  // The top left corner is (-640, 360), and the offset moves it by (10, -10).
  EXPECT_EQ(root.position, Vec3(-630, 350, 0));
  // The inactive child takes no cell, so the columns are 20 and 10 wide and the rows 30 and 8
  // high. The first widget is centred in a cell of 20 by 30, at (10, -15).
  EXPECT_EQ(root.ChildAt(0).position, Vec3(10, -15, 0));
  // Index 2 because ChildAt counts the inactive child as well. This widget hangs by its top left
  // corner, at 20 plus the gap of 4.
  EXPECT_EQ(root.ChildAt(2).position, Vec3(24, 0, 0));
  // 20 + 4 + 10 gives the width of 34, and 30 + 4 + 8 the height of 42.
  EXPECT_EQ(WidgetBounds(root), (Rect{{0, -42}, {34, 0}}));
  Do("size 768x1024 \n wait 0.02");
  // Upright, the anchor takes the bottom side, whose middle is at (0, -640), and adds the same
  // offset.
  EXPECT_EQ(root.position, Vec3(10, -650, 0));
}

// The gems and the glow are on pages of their own.
TEST_F(Painting, TheOldScenesPagesGoOnceTheNewScenesFirstPictureIsPainted) {
  Service<Resources>().Mount(std::make_shared<Bundle>(Bundle::Assets{{"templates/Scenes/Empty.xml", "<node/>"}}));
  Scene::KeepAcrossLoads(Build(R"(<node><Sprite sprite="gem_1"/></node>)"));
  Build(R"(<node><Sprite sprite="glow"/></node>)");
  Rasterize(driver->engine().Paint());
  // The textures are held here, so their flags can still be read after the old scene has gone.
  const auto kept = Sprites::Find("gem_1")->texture, left = Sprites::Find("glow")->texture;
  ASSERT_NE(kept, left);
  ASSERT_TRUE(kept->uploaded && left->uploaded);

  Do("scene Empty");
  EXPECT_TRUE(left->uploaded) << "the picture on the screen still shows it";
  driver->engine().Paint();
  EXPECT_FALSE(left->uploaded);
  EXPECT_TRUE(kept->uploaded);
}

using Motion = EngineTest;

TEST_F(Motion, ATweenOvershootsThroughItsKeyPointsAndFinishesOnce) {
  Node& node = Node::Create("Window");
  int finished = 0;
  // The second tween takes over from this one before it has run, so its callback must stay silent;
  // the 100 would show in the count.
  TweenTo<PositionTween>(node, Vec3(-50), 0.1f).onFinished.Add(&node, [&] { finished += 100; });
  TweenTo<PositionTween>(node, {100, 0, 0}, 0.2f, {{0, 0}, {0.5f, 1.05f}, {1, 1}}).onFinished.Add(&node, [&] {
    ++finished;
  });
  float farthest = 0;
  // Twelve ticks make up the 0.2 seconds. The count is checked before each tick, so the tween may
  // finish on the last one but no sooner.
  for (int tick = 0; tick < 12; ++tick) {
    EXPECT_EQ(finished, 0);
    Tick();
    farthest = std::max(farthest, node.position.x);
  }
  // The middle key point is 1.05 of the way from 0 to 100.
  EXPECT_NEAR(farthest, 105, 0.01);
  EXPECT_EQ(node.position.x, 100);
  Tick(20);
  EXPECT_EQ(finished, 1);
}

TEST_F(Motion, ATweenPlaysBackFromWhereItStands) {
  Node& node = Build(R"(<node><AlphaTween duration="1" delay="0.5"/></node>)");
  Do("wait 1");
  // After the delay of half a second, half of the one-second run is done.
  EXPECT_NEAR(node.alpha, 0.5f, 0.001);
  node.Get<AlphaTween>().PlayBackwards();
  // The way back takes only the half already covered, and the delay is not waited for again.
  Do("wait 0.5");
  EXPECT_EQ(node.alpha, 0);
  EXPECT_FALSE(node.Get<AlphaTween>().enabled());
}

TEST_F(Motion, AFastFrameClipSkipsNoEvent) {
  // At 180 frames a second one tick passes three frames, so events can fall on frames that are
  // never the one shown after a tick.
  Node& node = Build(
      R"(<node><Sprite/><SpriteAnimator playOnEnable="true"><clip frames="gem_1..6" fps="180" events="1, 4"/></SpriteAnimator></node>)");
  std::vector<int> heard;
  node.Get<SpriteAnimator>().onFrameEvent.Add(&node, [&](int frame) { heard.push_back(frame); });
  // The -1 goes into the same list, which puts the completion in order with the frame events.
  node.Get<SpriteAnimator>().onCompleted.Add(&node, [&] { heard.push_back(-1); });
  Tick(5);
  EXPECT_THAT(heard, ElementsAre(1, 4, -1));
  EXPECT_EQ(node.Get<Sprite>().spriteName(), "gem_6");
}

TEST_F(Motion, AnAnimatorMovesBetweenStatesAndRestartsWhenEnabled) {
  Node& node = Build(R"(
    <node at="5 0">
      <Animator>
        <state name="idle" loop="true" length="0.1"><track move="0 0"/><go to="hop" when="go"/></state>
        <state name="hop"><track move="0: 0 0; 0.2: 0 40" ease="linear"/><event at="0" name="off"/><go to="idle"/></state>
      </Animator>
    </node>)");
  Animator& animator = node.Get<Animator>();
  std::vector<std::string> heard;
  animator.onEvent.Add(&node, [&](const std::string& name) { heard.push_back(name); });
  animator.onCompleted.Add(&node, [&](const std::string& name) { heard.push_back(name); });
  animator.SetTrigger("go");
  Tick(6);
  // Six ticks are 0.1 seconds, half of the hop, so the node has risen 20 of 40. The track is added
  // to the node's own place, which keeps x at 5.
  EXPECT_NEAR(glm::distance(node.position, Vec3(5, 20, 0)), 0, 0.05);
  Tick(60);
  // One trigger gives one hop: a second of further ticks brings the node back to idle, whose loop
  // reports no completion.
  EXPECT_THAT(heard, ElementsAre("off", "hop"));

  // Leaves the animator inside the hop, so that enabling it again has both a state and a position
  // to put back.
  animator.Play("hop", 0.5f);
  node.SetActive(false);
  node.SetActive(true);
  EXPECT_EQ(animator.stateName(), "idle");
  EXPECT_EQ(node.position, Vec3(5, 0, 0));
}

}  // namespace
