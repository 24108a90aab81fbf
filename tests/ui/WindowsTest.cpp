#include "app/AppTest.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Panel.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowsManager.h"

namespace {

class Windows : public TitleTest {
protected:
  WindowsManager& manager() { return *WindowsManager::instance; }
  LayerMask Input() const { return UICamera::current->eventMask; }
  Ref<WindowController> Top() { return manager().OpenedWindows().back(); }
  static int Curtains() {
    int count = 0;
    for (const Ref<Panel>& panel : Scene::FindAll<Panel>()) count += panel->node().name == "Curtain";
    return count;
  }
  // Input that a covered, deaf or missing control does not take.
  bool Refused(const std::string& command) {
    return !FailureOf([&] { Do(command); }).empty();
  }
};

// A window whose template carries no animation.
class BareWindow : public WindowController {
public:
  int opened = 0, closed = 0;

protected:
  void OnOpened() override { ++opened; }
  void OnClosed() override { ++closed; }
};
REGISTER_COMPONENT(BareWindow);

}  // namespace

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

  Do("tap Ok\nwait 1");
  EXPECT_FALSE(upper);
  EXPECT_EQ(lower->node().alpha, 1);
  EXPECT_EQ(Curtains(), 1);
  Do("tap Ok\nwait 1");
  EXPECT_FALSE(lower);
  EXPECT_EQ(Curtains(), 0);
  EXPECT_EQ(manager().curtainCounter, 0);
  EXPECT_EQ(Input(), interface);
}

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
  for (const Json buttons = State("/buttons"); const Json& button : buttons.items()) {
    if (button["name"].AsText().ends_with("WindowConfirm/Ok")) ok = button;
  }
  ASSERT_TRUE(ok.exists());
  const std::string press = fmt::format("tap {} {}", ok["x"].AsDouble(), ok["y"].AsDouble());
  Do(press);
  EXPECT_TRUE(question->IsClosing());
  EXPECT_TRUE(Refused("tap WindowConfirm/Ok")) << "a fading window is deaf";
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
  EXPECT_EQ(window.GetBody(), nullptr);
  EXPECT_EQ(window.GetHeader(), nullptr);
  Tick();
  window.Open(true);
  Tick(2);
  EXPECT_EQ(window.opened, 1);
  const Ref<BareWindow> handle = &window;
  window.Close(false);
  EXPECT_EQ(handle->closed, 1);
  Tick();
  EXPECT_FALSE(handle);
  EXPECT_EQ(manager().curtainCounter, 0);
  EXPECT_EQ(Curtains(), 0);
}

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

TEST_F(Windows, TheLoadingOverlayIsOneAndTakesAllInputWhileUp) {
  manager().ShowLoading();
  manager().ShowLoading();
  EXPECT_EQ(Input(), LayerMask{Layer::Loading});
  Do("expect /busy true");
  EXPECT_TRUE(Refused("tap Play"));
  manager().HideLoading();
  EXPECT_TRUE(manager().loading);
  Tick();
  EXPECT_FALSE(manager().loading);
  EXPECT_EQ(Input(), (LayerMask{Layer::UI, Layer::Windows}));

  // A hide undoes a show later in its frame.
  manager().HideLoading();
  manager().ShowLoading();
  Tick();
  Do("wait 1\nexpect /busy false");
}

TEST_F(Windows, TheFullLivesAlertSaysItBesideAHeart) {
  manager().ShowAlert("Lives", "All your lives are here", true);
  Do("wait 1");
  const Node& window = Top()->node();
  EXPECT_FALSE(window.Child("Text").IsActive());
  EXPECT_TRUE(window.Child("Full").IsActive());
  Do(R"(expect /texts has "All your lives are here")");
  Do("tap Ok\nwait 1\nexpect /windows []");
}
