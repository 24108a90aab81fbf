/*
 * Opens alerts, questions, toasts and the loading overlay through the one windows manager and
 * checks what the player sees and can touch. Three things are shared by the windows: the stack of
 * opened ones, a counter with one hold for each of them, and the camera's event mask, which says
 * which layers take input. Opening a window takes a hold, closing it gives the hold back, and the
 * last one to go takes the curtain away and returns input to the interface. Opening and closing
 * can take several frames, so tests wait before they look, or check on purpose in between.
 */
#include "app/AppTest.h"
#include "app/scenes/SceneManager.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Panel.h"
#include "map/camera/TouchMove.h"
#include "map/camera/TouchZoom.h"
#include "player/UserData.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/windows/Alerts.h"
#include "ui/windows/WindowAnimation.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowsManager.h"

namespace {

// Gives the tests short ways to read the manager, the input mask and the scene.
class Windows : public TitleTest {
protected:
  WindowsManager& manager() { return *WindowsManager::instance; }
  LayerMask Input() const { return UICamera::current->eventMask; }
  // Needs at least one opened window, since back() of an empty vector is undefined. The Ref turns
  // false once its window is destroyed, which is how the tests tell that a window is gone.
  Ref<WindowController> Top() { return manager().OpenedWindows().back(); }
  // Alerts opened one over the other, bottom first.
  std::vector<Ref<WindowController>> Alerts(int count) {
    std::vector<Ref<WindowController>> shown;
    for (int i = 0; i < count; ++i) {
      // The numbered text tells the alerts apart. The wait lets one finish opening before the next
      // covers it.
      manager().ShowAlert("Alert", fmt::format("Alert {}", i));
      Do("wait 0.5");
      shown.push_back(Top());
    }
    return shown;
  }
  static Node& MainPanel() { return *Scene::FindByTag("MainUI")->FindChild("Panel"); }
  static int Curtains() {
    int count = 0;
    // Adds the comparison's result, 1 for a panel on a node named Curtain and 0 for another.
    for (const Ref<Panel>& panel : Scene::FindAll<Panel>()) count += panel->node().name == "Curtain";
    return count;
  }
  // Input that a covered, deaf or missing control does not take.
  bool Refused(const std::string& command) {
    // Counts any failure of the command, a misspelt control included, so the name in the command
    // has to be right for the answer to mean anything.
    return !FailureOf([&] { Do(command); }).empty();
  }
};

// A window whose template carries no animation.
class BareWindow : public WindowController {
public:
  // Counters and not flags, so that a hook that ran twice would show.
  int opened = 0, closed = 0;

protected:
  void OnOpened() override { ++opened; }
  void OnClosed() override { ++closed; }
};
REGISTER_COMPONENT(BareWindow);

}  // namespace

// Two windows hold one curtain: the counter says 2 while a single curtain node exists. The covered
// window is kept but made invisible with alpha 0, which also takes its text out of the listed
// ones.
TEST_F(Windows, StackUnderOneCurtainAndGiveInputBackWhenAllAreGone) {
  const LayerMask interface{Layer::UI};
  manager().ShowAlert("Lower", "Below");
  Do("wait 1");
  const Ref<WindowController> lower = Top();
  manager().ShowConfirm("Upper", "Above", {});
  Do("wait 1");
  const Ref<WindowController> upper = Top();

  EXPECT_EQ(manager().OpenedWindows().size(), 2u);
  EXPECT_EQ(manager().curtainCounter, 2);
  EXPECT_EQ(Curtains(), 1);
  EXPECT_EQ(lower->node().alpha, 0);
  EXPECT_EQ(upper->node().alpha, 1);
  EXPECT_EQ(Input(), LayerMask{Layer::Windows});
  Do(R"(expect /texts lacks "Below")");

  // Both windows have an Ok button; the tap reaches the upper one, as the lower is hidden and gets
  // its alpha back when the upper has gone.
  Do("tap Ok\nwait 1");
  EXPECT_FALSE(upper);
  EXPECT_EQ(lower->node().alpha, 1);
  // One hold is left, so the curtain stays for the lower window.
  EXPECT_EQ(Curtains(), 1);
  Do("tap Ok\nwait 1");
  EXPECT_FALSE(lower);
  EXPECT_EQ(Curtains(), 0);
  EXPECT_EQ(manager().curtainCounter, 0);
  EXPECT_EQ(Input(), interface);
}

// The confirm callback runs once and one hold is returned, however often the question is closed.
TEST_F(Windows, CloseActsOnceAndReleasesOnlyItsOwnHold) {
  int confirmed = 0;
  manager().ShowAlert("Below", "Below");
  Do("wait 1");
  const Ref<WindowController> below = Top();
  manager().ShowConfirm("Ask", "Ask", [&] { ++confirmed; });
  Do("wait 1");
  const Ref<WindowController> question = Top();

  // Pressed again while it fades, the question must not answer again.
  Json ok;
  // The list is kept in a variable for the whole loop, since the loop walks values inside it and a
  // temporary would be gone before the first pass. Names are whole paths, so the ending picks the
  // question's Ok and not that of the alert beneath.
  for (const Json buttons = State("/buttons"); const Json& button : buttons.items()) {
    if (button["name"].AsText().ends_with("WindowConfirm/Ok")) ok = button;
  }
  ASSERT_TRUE(ok.exists());
  const std::string press = fmt::format("tap {} {}", ok["x"].AsDouble(), ok["y"].AsDouble());
  Do(press);
  EXPECT_TRUE(question->IsClosing());
  EXPECT_TRUE(Refused("tap WindowConfirm/Ok")) << "a fading window is deaf";
  // Closing again during the fade, gently and then by force, must change nothing more: the counter
  // goes from 2 to 1 and stays there, keeping the hold of the alert below.
  question->Close(false);
  question->Close(true);
  Do("wait 1");
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(question);
  ASSERT_TRUE(below);
  EXPECT_EQ(manager().curtainCounter, 1);
  EXPECT_EQ(manager().OpenedWindows(), std::vector{below});
  EXPECT_EQ(Curtains(), 1);

  // Closed before it was ever drawn, a window takes no hold at all.
  manager().ShowConfirm("Gone", "Gone", {});
  // The window is on the stack as soon as it is shown, so Top() finds it before any tick has
  // passed.
  Top()->Close(true);
  Do("wait 1");
  EXPECT_EQ(manager().curtainCounter, 1);
  below->Close(false);
  Do("wait 1");
  EXPECT_EQ(manager().curtainCounter, 0);
  EXPECT_EQ(Curtains(), 0);
}

TEST_F(Windows, WithoutAnAnimationOpenAndCloseAtOnce) {
  Node& panel = *Scene::FindByTag("MainUI")->FindChild("Panel");
  BareWindow& window = Build(R"(<node><Panel/><BareWindow/><Widget size="200 100"/></node>)", &panel).Get<BareWindow>();
  // The markup names neither a body nor a header, and the window has to work with both null.
  EXPECT_EQ(window.GetBody(), nullptr);
  EXPECT_EQ(window.GetHeader(), nullptr);
  Tick();
  window.Open(true);
  Tick(2);
  EXPECT_EQ(window.opened, 1);
  // The window is destroyed on the tick after Close, when the plain reference no longer holds; the
  // handle can be asked about it safely on either side of that tick.
  const Ref<BareWindow> handle = &window;
  window.Close(false);
  // The closing hook has run by the time Close returns, while the node is still there.
  EXPECT_EQ(handle->closed, 1);
  Tick();
  EXPECT_FALSE(handle);
  EXPECT_EQ(manager().curtainCounter, 0);
  EXPECT_EQ(Curtains(), 0);
}

// A toast lasts more than 1.5 seconds and less than 2.2: the first is still up 1.5 after it was
// shown and gone 0.7 later. The second, shown one second after it, is up at 1.2 and gone at 2.4.
TEST_F(Windows, AToastCoversNothingAndGoesByItself) {
  manager().ShowAlert("Alert", "Under the toast");
  Do("wait 1");
  manager().ShowPopup("First toast");
  Do("wait 1");
  manager().ShowPopup("Second toast");
  Do(R"(wait 0.5
        expect /texts has "Under the toast"
        expect /texts has "First toast"
        expect /windows ["AlertWindowController"])");
  // The one hold belongs to the alert; the toasts take none and are not listed among the windows.
  EXPECT_EQ(manager().curtainCounter, 1);
  Do(R"(wait 0.7
        expect /texts lacks "First toast"
        expect /texts has "Second toast"
        wait 1.2
        expect /texts lacks "Second toast"
        tap Ok
        wait 1
        expect /windows [])");
}

// Showing the overlay twice still makes one, so a single hide is enough.
TEST_F(Windows, TheLoadingOverlayIsOneAndTakesAllInputWhileUp) {
  manager().ShowLoading();
  manager().ShowLoading();
  EXPECT_EQ(Input(), LayerMask{Layer::Loading});
  Do("expect /busy true");
  EXPECT_TRUE(Refused("tap Play"));
  manager().HideLoading();
  // Hiding takes effect on the next tick, so the overlay is still there right after the call.
  EXPECT_TRUE(manager().loading);
  Tick();
  EXPECT_FALSE(manager().loading);
  // With no window opened, both layers get input back, whereas closing the last window leaves the
  // interface layer alone.
  EXPECT_EQ(Input(), (LayerMask{Layer::UI, Layer::Windows}));

  // A hide undoes a show later in its frame.
  manager().HideLoading();
  manager().ShowLoading();
  // The hide waits for this tick, and by then the overlay of the later show is the one it takes
  // down.
  Tick();
  Do("wait 1\nexpect /busy false");
}

// An overlay shown for a window, whose answers would never come once it is gone, goes with that window, and with no
// other; an overlay shown for nobody since stays until it is hidden.
TEST_F(Windows, TheLoadingOverlayOfAWindowGoesWithIt) {
  const auto alerts = Alerts(2);
  manager().ShowLoadingFor(*alerts[1]);
  // The overlay is tied to the other alert, so this close must leave it up.
  alerts[0]->Close(true);
  Do("wait 0.5\nexpect /busy true");
  alerts[1]->Close(true);
  Do("wait 0.5\nexpect /busy false");
  EXPECT_EQ(Input(), LayerMask{Layer::UI});

  const auto more = Alerts(1);
  manager().ShowLoadingFor(*more[0]);
  // The second call ties the overlay to nobody, which cancels the bond with the alert, so closing
  // the alert no longer takes it down.
  manager().ShowLoading();
  more[0]->Close(true);
  Do("wait 0.5\nexpect /busy true");
}

TEST_F(Windows, TheFullLivesAlertSaysItBesideAHeart) {
  // The third argument selects the layout with the heart: the text goes to the Full node and the
  // plain Text node is switched off.
  manager().ShowAlert("Lives", "All your lives are here", true);
  Do("wait 1");
  const Node& window = Top()->node();
  EXPECT_FALSE(window.Child("Text").IsActive());
  EXPECT_TRUE(window.Child("Full").IsActive());
  Do(R"(expect /texts has "All your lives are here")");
  Do("tap Ok\nwait 1\nexpect /windows []");
}

// Both keys of an alert are looked up for one call, and each keeps its own text.
TEST_F(Windows, AlertsOfTextKeysShowEachKeysText) {
  bool answered = false;
  Alerts::Show("live-full-alert-title", "alert-limit-life", [&] { answered = true; });
  Do(R"(wait 0.5
        expect /texts has "Lives are full"
        expect /texts has "You have accepted ten lives today. The rest can wait until tomorrow."
        tap Ok
        wait 0.5)");
  EXPECT_TRUE(answered);
  // The first alert has closed by now, so the single window listed below is this one.
  Alerts::ShowNoInternet();
  Do(R"(wait 0.5
        expect /windows ["AlertWindowController"]
        expect /texts has "No connection"
        expect /texts has "Check your internet connection and try again.")");
}

TEST_F(Windows, TheStackForgetsWhatIsGoneAndEmptiesOnRequest) {
  // Two neighbours destroyed without a close give back a hold each.
  const auto first = Alerts(3);
  // DestroyNow goes past Close, so the stack and the counter still include the two until the
  // sweep, which brings the counter from 3 to 1. A sweep that erased one entry and stepped on
  // would miss its neighbour and leave 2.
  DestroyNow(&first[0]->node());
  DestroyNow(&first[1]->node());
  manager().RemoveNullWindow();
  EXPECT_EQ(manager().OpenedWindows(), std::vector{first[2]});
  EXPECT_EQ(manager().curtainCounter, 1);

  // Forgetting them all leaves the windows as they are.
  const auto more = Alerts(2);
  // Clears the stack and all three holds but touches no window, so the top one is still fully
  // visible.
  manager().RemoveAllWindow();
  EXPECT_TRUE(manager().OpenedWindows().empty());
  EXPECT_EQ(manager().curtainCounter, 0);
  EXPECT_TRUE(first[2] && more[0] && more[1]);
  EXPECT_EQ(more[1]->node().alpha, 1);
  // The manager no longer knows these three, so CloseAllOpened would not reach them; they are
  // closed one by one before the next part opens its own.
  for (const auto& window : {first[2], more[0], more[1]}) window->Close(true);

  Alerts(2);
  manager().CloseAllOpened();
  // The stack is empty as soon as the call returns; the windows themselves are given half a second
  // to go.
  EXPECT_TRUE(manager().OpenedWindows().empty());
  Do("wait 0.5\nexpect /windows []");
  EXPECT_EQ(Curtains(), 0);
  EXPECT_EQ(Input(), LayerMask{Layer::UI});
}

// The callback runs before the question closes, so what it opens is pushed over the question, which the close then
// takes out from under it.
TEST_F(Windows, WhatADialogsAnswerOpensIsWhatThePlayerSees) {
  manager().ShowConfirm("Ask", "Shall we?", [this] { manager().ShowAlert("Told", "Here it is"); });
  Do("wait 0.5\ntap WindowConfirm/Ok\nwait 0.5");
  Do(R"(expect /windows ["AlertWindowController"])");
  // The alert opened over the question, which hid what was under it; removing the question from
  // below must leave the alert visible. The counter goes from 2 to 1.
  EXPECT_EQ(Top()->node().alpha, 1);
  Do(R"(expect /texts has "Here it is")");
  EXPECT_EQ(manager().curtainCounter, 1);
  EXPECT_EQ(Curtains(), 1);
}

// Moving and zooming the map are switched off by the first window and come back only when the last
// hold is returned, so closing one alert of two changes nothing.
TEST_F(Windows, TheMapHoldsStillUntilItsLastWindowCloses) {
  // The first visit's hint at the next level would hold the map still by itself.
  UserData::instance().tutorial.PassScenario(PlayerTutorialData::HIGHLIGHT_LEVEL);
  SceneManager::instance->ShowMap(1);
  // Waits for the map and then for the veil to lift, and makes sure that no window is up, since
  // one would already hold the map.
  Do("until /scene \"MapScene\"\nuntil /busy false\nwait 1\nexpect /windows []");
  ASSERT_TRUE(TouchMove::touchAvailable);
  const auto shown = Alerts(2);
  EXPECT_FALSE(TouchMove::touchAvailable || TouchZoom::touchAvailable);
  shown[1]->Close(false);
  Do("wait 0.5");
  EXPECT_FALSE(TouchMove::touchAvailable || TouchZoom::touchAvailable);
  shown[0]->Close(false);
  Do("wait 0.5");
  EXPECT_TRUE(TouchMove::touchAvailable && TouchZoom::touchAvailable);
}

// Three windows meet one turn of the screen: one with a layout for each orientation, one with a
// landscape layout only, and one that is marked as centred and stays where it was put.
TEST_F(Windows, TurningTheScreenSwapsLayoutsBehindTheVeilOrRecentres) {
  Node& twoWays = Build(R"(
    <node><Panel/><BareWindow uiLandscape="Wide" uiPortrait="Tall"/>
      <node name="Wide"><Widget size="400 200"/></node>
      <node name="Tall" active="false"><Widget size="200 400"/></node>
    </node>)",
                        &MainPanel());
  Node& oneWay = Build(R"(<node><Panel/><BareWindow uiLandscape="Only"/>
                            <node name="Only" at="100 50" active="false"><Widget size="300 100"/></node></node>)",
                       &MainPanel());
  Node& pinned =
      Build(R"(<node at="7 9"><Panel/><BareWindow isCenter="true"/><Widget size="300 100"/></node>)", &MainPanel());
  Do("wait 0.5");
  EXPECT_TRUE(oneWay.Child("Only").IsActive());
  // The window moves against its layout's offset: the layout stands at (100, 50) inside it, so a
  // window at (-100, -50) brings the layout to the centre.
  EXPECT_EQ(Vec2(oneWay.position), Vec2(-100, -50));
  // Moved off its place so that finding it at (-100, -50) later proves that the turn centred it
  // again.
  oneWay.position = Vec3(0);

  Do("size 720x1280");
  // Two ticks are enough for the layouts to change, well before the veil lifts.
  Tick(2);
  EXPECT_TRUE(State("/busy").AsBool()) << "the veil hides the swap";
  EXPECT_TRUE(twoWays.Child("Tall").IsActive());
  EXPECT_FALSE(twoWays.Child("Wide").IsActive());
  Do("wait 3\nexpect /busy false");
  EXPECT_EQ(Vec2(oneWay.position), Vec2(-100, -50));
  EXPECT_EQ(Vec2(pinned.position), Vec2(7, 9));
}

TEST_F(Windows, ASidewaysSlideComesInFromTheRightAndOvershoots) {
  Node& window = Build(R"(<node><Panel/><BareWindow/><WindowAnimationSlide isHorizontal="true"/>
                            <Widget size="400 200"/></node>)",
                       &MainPanel());
  Do("wait 0.5");
  auto& slide = window.Get<WindowAnimationSlide>();
  window.Get<BareWindow>().Open(true);
  // The top left corner waits at the top right of the screen, and comes in by 0.84 of the window's width.
  const Vec2 half = Screen::size() / 2.f;
  // Positions are of the window's centre. Half of 400 by 200 is (200, 100), so a centre 200 right
  // of and 100 below the screen's corner puts the window's top left exactly on it.
  EXPECT_EQ(Vec2(slide.positionClosed), half + Vec2(200, -100));
  // 0.84 * 400 is 336, the distance the window travels to the left.
  EXPECT_EQ(Vec2(slide.positionOpened), Vec2(slide.positionClosed) - Vec2(0.84f * 400, 0));
  float leftmost = window.position.x;
  // Thirty ticks are half a second. The smallest x is noted on each one, because the overshoot is
  // over by the time the window rests.
  for (int tick = 0; tick < 30; ++tick) {
    Tick();
    leftmost = std::min(leftmost, window.position.x);
  }
  EXPECT_LT(leftmost, slide.positionOpened.x - 10) << "it overshoots on its way in";
  EXPECT_EQ(window.position, slide.positionOpened);
  EXPECT_EQ(window.Get<BareWindow>().opened, 1);
}

TEST_F(Windows, AFadingWindowLetsGoAtOnceAndGoesWhenTheFadeEnds) {
  const auto build = []() -> Ref<BareWindow> {
    return &Build(R"(<node><Panel/><BareWindow/><WindowAnimationFade/><Widget size="300 200"/></node>)", &MainPanel())
                .Get<BareWindow>();
  };
  // Opened in this order, the forced window lies on top. It goes first, which leaves the other as
  // the last window, whose close must empty the stack.
  const Ref<BareWindow> fading = build(), forced = build();
  Do("wait 0.2");
  fading->Open(true);
  forced->Open(true);
  Do("wait 0.5");
  ASSERT_EQ(forced->opened, 1);

  // Forced, the window goes in the same frame, and the hook has run before Close returns.
  forced->Close(true);
  EXPECT_EQ(forced->closed, 1);
  Tick();
  EXPECT_FALSE(forced);

  // Unforced, the close gives back the hold and the input at once, though the window is still on
  // the screen.
  fading->Close(false);
  EXPECT_TRUE(manager().OpenedWindows().empty());
  EXPECT_EQ(manager().curtainCounter, 0);
  EXPECT_EQ(Input(), LayerMask{Layer::UI});
  // Four ticks are about 0.07 seconds, part of the way through the fade. The closing hook waits
  // for its end, so its count is still 0.
  Tick(4);
  ASSERT_TRUE(fading);
  EXPECT_GT(fading->node().alpha, 0);
  EXPECT_LT(fading->node().alpha, 1);
  EXPECT_EQ(fading->closed, 0);
  Do("wait 0.2");
  EXPECT_FALSE(fading);
}
