/*
 * Feeds touches to a running engine and checks who hears them. The tests start in the Widgets
 * scene with two recorders, one on the Play control and one on the node that unclaimed touches
 * fall through to, so an expectation can tell a tap that a control took from one that passed it
 * by. Input goes in as raw touch events, through the driver's gestures or as text commands, and
 * the recorders and widgets are read afterwards.
 */
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "platform/sandbox/Sandbox.h"
#include "support/Fixtures.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Receiver : public Component, public PointerHandler {
public:
  void OnPointerPress(bool pressed) override { heard.emplace_back(pressed ? "down" : "up"); }
  void OnPointerClick() override { heard.emplace_back("click"); }
  // Empties the record as it hands it over, so the next expectation sees only what came after this
  // one.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

private:
  std::vector<std::string> heard;
};

class Touching : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    Do("scene Widgets");
    // The board is made after the scene is loaded, since a load destroys the nodes that are not
    // kept.
    Pointer::fallThrough = Node::Create("Board");
    board = Pointer::fallThrough->Add<Receiver>();
    play = Scene::Find("Play")->Add<Receiver>();
  }

  Ref<Receiver> board, play;
};

TEST_F(Touching, ATapClicksAndADragDoesNot) {
  // Both halves of a very quick tap arrive before the same tick.
  const std::optional<Vec2> reach = Driver::Reach(play->node());
  ASSERT_TRUE(reach);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the assertion above has checked it.
  const Vec2 point = *reach;
  driver->engine().Push(TouchEvent{0, TouchPhase::Began, point});
  driver->engine().Push(TouchEvent{0, TouchPhase::Ended, point});
  Tick(2);
  EXPECT_TRUE(Input::PointerReleased());
  EXPECT_THAT(play->Take(), ElementsAre("down", "up", "click"));
  driver->Drag(point, point + Vec2(30, 0));
  EXPECT_THAT(play->Take(), ElementsAre("down", "up"));

  // A disabled button still stops the tap: Play hears nothing, and the board behind it hears
  // nothing either.
  play->node().Get<Button>().SetIsEnabled(false);
  driver->Tap(point);
  EXPECT_THAT(play->Take(), IsEmpty());
  EXPECT_THAT(board->Take(), IsEmpty());
}

TEST_F(Touching, WhatNoControlTakesFallsThroughUnlessACurtainIsUp) {
  const std::optional<Vec2> reach = Driver::Reach(play->node());
  ASSERT_TRUE(reach);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the assertion above has checked it.
  const Vec2 point = *reach;
  // With Play's layer out of the mask, the tap at Play's own point goes to the board.
  UICamera::current->eventMask = {Layer::Tutorial};
  driver->Tap(point);
  EXPECT_THAT(board->Take(), ElementsAre("down", "up", "click"));

  UICamera::current->eventMask = {Layer::UI, Layer::Windows};
  Node& curtain = Build(R"(<use template="Skin/Shade" layer="Windows"><Panel depth="5"/></use>)");
  driver->Tap(point);
  EXPECT_THAT(board->Take(), IsEmpty());
  EXPECT_THAT(play->Take(), IsEmpty());
  // A curtain with no alpha stops nothing, though its node still exists and is active.
  curtain.alpha = 0;
  driver->Tap(point);
  EXPECT_THAT(play->Take(), ElementsAre("down", "up", "click"));
}

TEST_F(Touching, AToggleFlipsBeforeItsClickAndCodeRaisesNone) {
  Toggle& toggle = Scene::Find("Tick")->Get<Toggle>();
  std::vector<bool> seen;
  // The handler reads the value during the click, so a single true shows both that the flip came
  // first and that SetValue raised no click.
  toggle.onClick.Add(&toggle, [&] { seen.push_back(toggle.value()); });
  Do("tap Controls/Tick");
  toggle.SetValue(false);
  EXPECT_THAT(seen, ElementsAre(true));
}

TEST_F(Touching, TouchesLandRightInAWindowOfAnyShape) {
  const Slider& slider = Scene::Find("Volume")->Get<Slider>();
  Do("size 3000x1000 \n wait 0.1");  // Wider than 2:1, so 2000 pixels between bars.
  Do("tap 859 531");
  EXPECT_NEAR(slider.value(), 0.273f, 0.005f);
}

TEST_F(Touching, AListScrollsAndSpringsBackInsideItsEnds) {
  const ScrollView& view = Scene::Find("Scroll")->Get<ScrollView>();
  const float top = view.offset();
  Do("drag 950 430 950 100 \n wait 2");
  // The end lies 480 - 8 - 280 = 192 past the top. The drag of 330 overshoots it, and the one of
  // 500 back overshoots the top, so both must spring back.
  EXPECT_FLOAT_EQ(view.offset(), top + 6 * 80 - 8 - 280);
  Do("drag 950 200 950 700 \n wait 2");
  EXPECT_FLOAT_EQ(view.offset(), top);
}

TEST_F(Touching, AWorldColliderIsFoundThroughTheZoomedCamera) {
  Scene::Find("Panel")->SetActive(false);
  const auto& camera = Build(R"(<node at="100 0"><WorldCamera zoom="2"/></node>)").Get<WorldCamera>();
  Build(R"(<node name="Far" at="150 0 1"><Collider size="200"/></node>)");
  const Node& near = Build(R"(<node name="Near" at="150 0 -1"><Collider size="20"/></node>)");
  // Near's centre is at 640 + (150 - 100) * 2 = 740 on the screen and it reaches 20 to each side,
  // so 755 hits it and 765 hits only Far. Where both are hit, the one with the lower z comes
  // first.
  EXPECT_EQ(&camera.RayCast({755, 360}).at(0)->node(), &near);
  EXPECT_EQ(camera.RayCast({765, 360}).size(), 1u);
  Do("tap Near");
  EXPECT_THAT(board->Take(), ElementsAre("down", "up", "click"));
}

// A panel destroyed this frame lies in memory to the end of it, with whatever was below it, and counts no longer.
TEST_F(Touching, ANodeIsInTheInterfaceWhileAPanelAboveItLives) {
  Build(R"(<node at="100 0"><WorldCamera zoom="2"/></node>)");
  Node& panel = Build(R"(<node><Panel/><node name="Inside" at="50 0"/></node>)");
  const Node& inside = panel.Child("Inside");
  EXPECT_EQ(ScreenPointOf(inside), Vec2(690, 360));
  DestroyNow(&panel);
  // Without its panel the node is placed by the world camera: 640 + (50 - 100) * 2 = 540, not 640
  // + 50.
  EXPECT_EQ(ScreenPointOf(inside), Vec2(540, 360));
}

TEST_F(Touching, ASandboxCardTakesAllInputUntilItIsAnswered) {
  std::vector<Outcome> outcomes;
  const auto ask = [&](float seconds) {
    Service<Sandbox>().Ask("store", {.title = "Coins", .choices = {"Buy", "Leave"}, .seconds = seconds},
                           [&](Outcome outcome) { outcomes.push_back(outcome); });
    Tick(2);
  };
  UICamera::current->eventMask = {Layer::UI};
  ask(0);
  EXPECT_THAT(FailureOf([&] { Do("tap Play"); }), testing::HasSubstr("covered"));
  Do("tap Buy");
  ask(0);
  Do("back");
  Do("next store failure");
  ask(0);
  ask(1);
  // The card asked for with one second has answered itself with success by now, so Play is no
  // longer covered and the tap does not fail.
  Do("wait 2 \n tap Play");
  EXPECT_THAT(outcomes, ElementsAre(Outcome::Success, Outcome::Cancel, Outcome::Failure, Outcome::Success));
}

}  // namespace
