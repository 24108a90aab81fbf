/*
 * Builds widgets from markup in the title scene, lets the game run a few ticks, and compares what
 * they show and where they stand with exact values. The fixture supplies the interface panel that
 * most of them are built under, and a ready pooled list whose attributes and neighbours a test can
 * vary. Many widgets settle on their first tick, so a test ticks or waits between building and
 * checking. Where an error is part of the behaviour, it is tolerated before the step that logs it.
 */
#include "app/AppTest.h"
#include "engine/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/widgets/ActivatableSprite.h"
#include "ui/widgets/ButtonBehaviours.h"
#include "ui/widgets/Digits.h"
#include "ui/widgets/InfiniteList.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/MeshesOptimization.h"

namespace {

// Notes the entry that its pooled item was given.
class ShownEntry : public Component {
public:
  // Stays -1 until the first load, the same number that the pooled list test uses for an item that
  // is switched off.
  int entry = -1;

protected:
  // Hooks into the item behaviour on the same node, so the markup has to put both components
  // there. The cast throws std::bad_any_cast for anything but an int, which means that the lists
  // given to these items must hold ints.
  void OnCreate() override {
    node().Get<InfiniteItemBehaviorQV>().loadProcess = [this](const std::any& data) {
      entry = std::any_cast<int>(data);
    };
  }
};
REGISTER_COMPONENT(ShownEntry);

}  // namespace

// The title's interface, with a place to build widgets in.
class Widgets : public TitleTest {
protected:
  // Looked up again at each call, because a test may load the scene anew and a kept reference
  // would then point at a node that is gone. Both lookups are dereferenced unchecked, so the title
  // scene has to be up.
  static Node& Interface() { return *Scene::FindByTag("MainUI")->FindChild("Panel"); }
  // A pooled list over a view of 600 by 200. The list takes `attributes` beside its grid and panel, and `nodes` stand
  // beside the view.
  static Node& PooledList(std::string_view attributes, std::string_view nodes = "") {
    // The first placeholder lands inside the populator's tag and the second after it. The paths
    // "View/Row" and "View" name the nodes below, so renaming one of those means changing the
    // attributes too.
    return Build(fmt::format(R"(
      <node>
        <InfiniteListPopulatorQV grid="View/Row" draggablePanel="View" {}/>{}
        <node name="View">
          <Panel clip="600 200"/><Collider size="600 200"/><ScrollView content="Row"/>
          <node name="Row"><Grid/></node>
        </node>
      </node>)",
                             attributes, nodes),
                 &Interface());
  }
};

// Both scale by the screen that the game is shown on, whose long side is 1280 whatever the window's pixels.
TEST_F(Widgets, TheListAndTheInterfaceScaleByTheScreenThatTheWindowShows) {
  // No list here gets an item template, and loading one reports that as an error; it has to be
  // tolerated before the loop starts.
  Tolerate("item template is not assigned");
  // The cell width is 365 times the scale in each row: for 800x480, 365 * 1.3333 gives 486.67.
  // Turning that window to 480x800 brings the scale back to 1, so the window's orientation matters
  // and not just its pixels.
  const std::tuple<const char*, float, float> cases[] = {
      {"1920x1080", 1, 365},         {"1080x1920", 1.1379f, 415.32f}, {"1440x2560", 1.1379f, 415.32f},
      {"800x480", 1.3333f, 486.67f}, {"2048x1536", 1, 365},           {"480x800", 1, 365},
      {"2560x1080", 1, 365}};
  for (const auto& [window, scale, cellWidth] : cases) {
    // A scene started at this size, and a list loaded in it.
    Do(fmt::format("size {}\nscene StartScene\nwait 0.5", window));
    auto& list = PooledList(R"(poolSize="0")").Get<InfiniteListPopulatorQV>();
    list.Load(std::vector<int>{});
    EXPECT_NEAR(list.coefScale, scale, 1e-4f) << window;
    EXPECT_NEAR(list.cellWidth, cellWidth, 1e-2f) << window;
    // The panel itself stays at scale 1, so the list's factor is its own and is not inherited from
    // a scaled parent.
    EXPECT_EQ(Interface().scale, Vec3(1)) << window;
  }
}

// A pool of four items shows a run of entries from a start index: item i takes entry start + i,
// and is switched off when there is no such entry.
TEST_F(Widgets, APooledListFillsTheItemsThatItHasEntriesFor) {
  Node& sample = Build(R"(<node><InfiniteItemBehaviorQV grid="Contents"/><ShownEntry/>
                            <node name="Contents"><Widget size="300 200"/></node></node>)");
  // The prefab is made from the sample's name and not from the live node, so the sample can be
  // destroyed before the list makes its items.
  const Prefab item{sample.name};
  Destroy(sample);
  Node& row = PooledList(R"(leftBorder="Border" poolSize="4")", R"(<node name="Border" at="-300 0"/>)");
  auto& list = row.Get<InfiniteListPopulatorQV>();
  list.SetItemTemplate(item);
  // Each entry's value is its own index, so the number an item shows tells which entry it was
  // given.
  const auto entries = [](int count) {
    InfiniteListPopulatorQV::Entries made;
    for (int i = 0; i < count; ++i) made.emplace_back(i);
    return made;
  };
  // What each pool item shows; -1 for one that is switched off.
  const auto shown = [&] {
    // The active check matters because a switched-off item can still hold the number of an earlier
    // load, which would read as if it were on show.
    std::vector<int> items;
    items.reserve(list.itemsPool.size());
    for (const auto& pooled : list.itemsPool)
      items.push_back(pooled->node().IsActive() ? pooled->node().Get<ShownEntry>().entry : -1);
    return items;
  };
  // Two entries for four items: the last two have nothing to show.
  list.InitTableView(entries(2), 0);
  EXPECT_EQ(shown(), (std::vector{0, 1, -1, -1}));
  // The same list is filled again with more entries, so the two items that were off must come back
  // on. Entries 4 and 5 find no item.
  list.InitTableView(entries(6), 0);
  EXPECT_EQ(shown(), (std::vector{0, 1, 2, 3}));
  list.InitTableView(entries(10), 5);
  EXPECT_EQ(shown(), (std::vector{5, 6, 7, 8}));
  // Items 2 and 3 would need entries 10 and 11, past the end of ten, so they go off after having
  // shown 7 and 8.
  list.InitTableView(entries(10), 8);
  EXPECT_EQ(shown(), (std::vector{8, 9, -1, -1}));
  // A pool size of 0 on a list already filled must drop the four old items at the next load. The
  // wait then runs the list with nothing in its pool.
  list.poolSize = 0;
  list.Load(std::vector<int>{});
  EXPECT_TRUE(list.itemsPool.empty());
  Do("wait 1");
}

TEST_F(Widgets, DelimitedLabelsKeepTheirMarginAfterWhatIsPrinted) {
  Node& row = Build(R"(
    <node><DelimitedLabelsController/>
      <node name="LabelLeft"><Label style="body" size="300 40"/></node>
      <node name="LabelDelimiter"><Label style="body" text="/" size="300 40"/></node>
      <node name="LabelRight"><Label style="body" size="300 40"/></node>
    </node>)",
                    &Interface());
  auto& labels = row.Get<DelimitedLabelsController>();
  // A gap runs from the right edge of one label to the left edge of the next, so a label's
  // position counts here as its left edge. With the left label at 0 and 20 wide, a delimiter at 25
  // leaves a gap of 5.
  const auto gaps = [&] {
    const float left = labels.GetLabelPositionX("LabelLeft"), middle = labels.GetLabelPositionX("LabelDelimiter");
    return std::pair(middle - left - labels.GetLabelWidth("LabelLeft"),
                     labels.GetLabelPositionX("LabelRight") - middle - labels.GetLabelWidth("LabelDelimiter"));
  };
  labels.SetLeftValue("10");
  labels.SetRightValue("25");
  // The markup sets no margin, so 5 is the controller's default.
  EXPECT_EQ(gaps(), std::pair(5.f, 5.f));
  EXPECT_LT(labels.GetLabelWidth("LabelLeft"), 100) << "the printed text, not the label's box";
  const float before = labels.GetLabelPositionX("LabelDelimiter");
  labels.SetLeftValue("100000");
  EXPECT_GT(labels.GetLabelPositionX("LabelDelimiter"), before);
  // The new margin moves the labels at once, without a tick or a new value.
  labels.SetDelimiterMargin(12);
  EXPECT_EQ(gaps(), std::pair(12.f, 12.f));
}

// Both backgrounds start 10 wide and are stretched to the label's box of 240 plus a fixed
// allowance: 100 for the window title, making 340, and 60 for the plain window, making 300. The
// labels have no text, so the box is what counts.
TEST_F(Widgets, TitleBackgroundsFitTheirLabels) {
  Node& title = Build(R"(<node><Sprite sprite="well" size="10 60"/><WindowTitle/>
                           <node name="TitleLabel"><Label style="body" size="240 40"/></node></node>)",
                      &Interface());
  Node& plain = Build(R"(<node><BaseWindowController titleText="Text" titleBackground="Back"/>
                           <node name="Back"><Sprite sprite="well" size="10 60"/></node>
                           <node name="Text"><Label style="body" size="240 40"/></node></node>)",
                      &Interface());
  Tick();
  EXPECT_EQ(title.Get<Sprite>().size.x, 340);
  EXPECT_EQ(plain.Child("Back").Get<Sprite>().size.x, 300);
}

// A loaded list keeps the screen from turning: the window is already 720x1280, yet the screen
// still reports landscape. Destroying the list lets the held-back turn happen, with no second size
// command.
TEST_F(Widgets, AListThatGoesEarlyGivesTheScreenBackItsTurns) {
  Tolerate("item template is not assigned");
  Node& row = PooledList(R"(poolSize="0")");
  row.Get<InfiniteListPopulatorQV>().Load(std::vector<int>{});
  Do("size 720x1280\nwait 0.2");
  EXPECT_FALSE(Screen::IsPortrait());
  Destroy(row);
  Do("wait 0.2");
  EXPECT_TRUE(Screen::IsPortrait());
}

// The ids are split at the comma and their texts joined with nothing between: "play" gives "Play",
// the unknown key gives "Undefined".
TEST_F(Widgets, ATranslatorJoinsItsTextsAndSkipsAMissingLabel) {
  Tolerate("has no label to translate");
  Node& joined = Build(R"(<node><Label/><LabelTranslator textIds="play,no-such-key"/></node>)", &Interface());
  Build(R"(<node><LabelTranslator textIds="play"/></node>)", &Interface());
  Tick();
  EXPECT_EQ(joined.Get<Label>().text(), "PlayUndefined");
  // The state lists tolerated errors too. A count of one shows that the translator without a label
  // logged once and that the unknown key logged nothing.
  EXPECT_EQ(State("/errors").size(), 1u);
}

// Digits stand 18 apart around zero, so the first of n is at -9 * (n - 1): -9 for 12, 0 for a
// single digit, -18 for 407. Zero still draws one digit, and a negative number draws none.
TEST_F(Widgets, DigitsAreCentredAndNamedByTheirColour) {
  // Builds a new row at each call, so digits of an earlier number cannot be counted with these.
  const auto drawn = [&](int value, bool isColor) {
    Node& row = Build("<node><ImageDigit/></node>", &Interface());
    row.Get<ImageDigit>().Load(value, isColor);
    std::vector<std::pair<float, std::string>> digits;
    for (const Ref<Node>& digit : row.children())
      digits.emplace_back(digit->position.x, digit->Get<Sprite>().spriteName());
    return digits;
  };
  using Digits = std::vector<std::pair<float, std::string>>;
  EXPECT_EQ(drawn(12, true), (Digits{{-9, "dgt_color_1"}, {9, "dgt_color_2"}}));
  EXPECT_EQ(drawn(0, false), (Digits{{0, "dgt_bw_0"}}));
  EXPECT_EQ(drawn(407, false), (Digits{{-18, "dgt_bw_4"}, {0, "dgt_bw_0"}, {18, "dgt_bw_7"}}));
  EXPECT_EQ(drawn(-3, true), Digits{});
}

TEST_F(Widgets, ASwitchFollowsItsToggleAlsoWhenCodeTurnsIt) {
  Node& control = Build(R"(
    <node><Toggle size="88 88"/><ToggleSwitcher/><node name="Icon"><Sprite sprite="switch_active"/></node></node>)",
                        &Interface());
  // The markup starts with the active picture while the toggle is off; the first tick brings the
  // picture in line with the toggle.
  Tick();
  const Sprite& icon = control.Child("Icon").Get<Sprite>();
  EXPECT_EQ(icon.spriteName(), "switch_nonactive");
  // No tick follows, so the picture has to change within SetValue itself.
  control.Get<Toggle>().SetValue(true);
  EXPECT_EQ(icon.spriteName(), "switch_active");
}

TEST_F(Widgets, EachActivationBringsABrightLookThatFliesToItsPlace) {
  Node& decoration = Build(R"(
    <node><ActivatableSprite spriteDisabled="Skin/Digit" spriteEnabled="Skin/Digit" spriteDisabledPosition="5 5"
            spriteEnabledPositionOriginal="0 0" spriteEnabledPositionFinal="0 40" spriteEnabledScaleFinal="2 2"
            activateTimeoutDuration="0.5" animationDuration="0.2"/></node>)",
                           &Interface());
  Tick();
  auto& sprite = decoration.Get<ActivatableSprite>();
  ASSERT_TRUE(sprite.spriteDisabledInstance);
  EXPECT_EQ(Vec2(sprite.spriteDisabledInstance->position), Vec2(5, 5));
  sprite.Activate();
  // The second call comes while the first is still waiting, and must neither replace it nor be
  // dropped.
  sprite.Activate();
  Do("wait 0.3");
  EXPECT_EQ(decoration.children().size(), 1u);
  Do("wait 0.6");
  ASSERT_EQ(decoration.children().size(), 3u) << "two activations, two bright looks, and the dull one stays";
  for (const Ref<Node>& look : decoration.children()) {
    if (look == sprite.spriteDisabledInstance) continue;
    EXPECT_EQ(Vec2(look->position), Vec2(0, 40));
    EXPECT_EQ(Vec2(look->scale), Vec2(2, 2));
  }
}

// Combining moves each child's corners by the child's position: A's corner (0, 0) becomes (10, 0),
// and B's corner (1, 1) becomes (1, 21). The position passed in goes to the parent node and is not
// added to the corners.
TEST_F(Widgets, CombinedMeshesKeepTheirPlaceAndLeaveOutWhatIsSwitchedOff) {
  using OptimizationQV::Mesh, OptimizationQV::MeshesOptimization;
  Node& root = Build(R"(<node><MeshesOptimization/>
                          <node name="A" at="10 0"/><node name="B" at="0 20"/><node name="Off" at="5 5"/></node>)");
  const auto square = [](Node& node) -> Mesh& {
    Mesh& mesh = node.GetOrAdd<Mesh>();
    mesh.faces.push_back({Quad{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}, Rect{}});
    return mesh;
  };
  square(root.Child("A"));
  square(root.Child("B"));
  // Switches off the mesh and not its node, so the node must still be active after the merge,
  // unlike A and B, which the merge switches off.
  square(root.Child("Off")).SetEnabled(false);
  root.Get<MeshesOptimization>().Combine(root, Vec3(3, 4, 0));
  // Fetched after the merge because the markup gives the root no mesh; Combine adds it.
  const Mesh& whole = root.Get<Mesh>();
  ASSERT_EQ(whole.faces.size(), 2u);
  EXPECT_EQ(whole.faces[0].corners[0], Vec2(10, 0));
  EXPECT_EQ(whole.faces[1].corners[2], Vec2(1, 21));
  EXPECT_FALSE(root.Child("A").IsActive());
  EXPECT_FALSE(root.Child("B").IsActive());
  EXPECT_TRUE(root.Child("Off").IsActive());
  EXPECT_EQ(root.position, Vec3(3, 4, 0));

  // Alone, the parent's own mesh is replaced by nothing.
  Node& lone = Build(R"(<node><MeshesOptimization/></node>)");
  square(lone);
  lone.Get<MeshesOptimization>().Combine(lone, Vec3(0));
  EXPECT_TRUE(lone.Get<Mesh>().faces.empty());
}
