#include "app/AppTest.h"
#include "engine/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/widgets/ButtonBehaviours.h"
#include "ui/widgets/Digits.h"
#include "ui/widgets/InfiniteList.h"
#include "ui/widgets/Labels.h"

TEST(PooledList, ScalesItsItemsToTheShapeOfTheScreen) {
  const std::tuple<int, int, float> cases[] = {{1080, 1920, 1.3486f}, {720, 1280, 1.1379f}, {1440, 2560, 1.4539f},
                                               {768, 1024, 1},        {1080, 2160, 1},      {1280, 768, 1.3333f},
                                               {2048, 1536, 1.3333f}, {1280, 1024, 1},      {1280, 720, 1},
                                               {1920, 1080, 1},       {800, 800, 1},        {1, 1, 1}};
  for (const auto& [width, height, scale] : cases) {
    EXPECT_NEAR(InfiniteListPopulatorQV::ScaleFor(width, height), scale, 1e-4f) << width << "x" << height;
  }
}

using Widgets = TitleTest;

TEST_F(Widgets, AListThatGoesEarlyGivesTheScreenBackItsTurns) {
  Tolerate("item template is not assigned");
  Node& panel = *Scene::FindByTag("MainUI")->FindChild("Panel");
  Node& row = Build(R"(
    <node>
      <InfiniteListPopulatorQV grid="View/Row" draggablePanel="View" poolSize="0"/>
      <node name="View">
        <Panel clip="600 200"/><Collider size="600 200"/><ScrollView content="Row"/>
        <node name="Row"><Grid/></node>
      </node>
    </node>)",
                    &panel);
  row.Get<InfiniteListPopulatorQV>().Load(std::vector<int>{});
  Do("size 720x1280\nwait 0.2");
  EXPECT_FALSE(Screen::IsPortrait());
  Destroy(row);
  Do("wait 0.2");
  EXPECT_TRUE(Screen::IsPortrait());
}

TEST_F(Widgets, ATranslatorJoinsItsTextsAndSkipsAMissingLabel) {
  Tolerate("has no label to translate");
  Node& panel = *Scene::FindByTag("MainUI")->FindChild("Panel");
  Node& joined = Build(R"(<node><Label/><LabelTranslator textIds="play,no-such-key"/></node>)", &panel);
  Build(R"(<node><LabelTranslator textIds="play"/></node>)", &panel);
  Tick();
  EXPECT_EQ(joined.Get<Label>().text(), "PlayUndefined");
  EXPECT_EQ(State("/errors").size(), 1u);
}

TEST_F(Widgets, DigitsAreCentredAndNamedByTheirColour) {
  Node& panel = *Scene::FindByTag("MainUI")->FindChild("Panel");
  const auto drawn = [&](int value, bool isColor) {
    Node& row = Build("<node><ImageDigit/></node>", &panel);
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
  Node& panel = *Scene::FindByTag("MainUI")->FindChild("Panel");
  Node& control = Build(R"(
    <node><Toggle size="88 88"/><ToggleSwitcher/><node name="Icon"><Sprite sprite="switch_active"/></node></node>)",
                        &panel);
  Tick();
  const Sprite& icon = control.Child("Icon").Get<Sprite>();
  EXPECT_EQ(icon.spriteName(), "switch_nonactive");
  control.Get<Toggle>().SetValue(true);
  EXPECT_EQ(icon.spriteName(), "switch_active");
}
