// Where the boosts bar stands along its scroll, as the player sees it.

#include "driver/board/BoardDriver.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "level/catalogs/BoostLibrary.h"
#include "levelscene/boosts/BoostItemController.h"
#include "levelscene/boosts/BoostsPanelController.h"
#include "levelscene/hud/LevelUI.h"
#include "player/UserData.h"
#include "support/Fixtures.h"

namespace {

// A new player's seven buttons, which do not fit the bar, on a level away from the first.
class BoostsBarTest : public GameTest {
protected:
  void SetUp() override {
    GameTest::SetUp();
    BoardDriver::FinishStarting(*driver);
    UserData::instance().AddBoost(BoostLibrary::ID_MAGIC_WAVE, 0);
  }
  void OpenLevel(const char* size) {
    Do(fmt::format("size {}", size));
    BoardDriver::OpenLevel(
        *driver,
        BoardDriver::LevelFromText(
            "level 7\nid 700\nzone 2\nmoves 20\nstars 10 20 30\n"
            "colors red green blue yellow\ngoal gems yellow 12\nboard\no o o o o o o\no o o o o o o\n"
            "o o o o o o o\no o o o o o o\no o o o o o o"),
        3);
    ASSERT_EQ(Bar()->BoostsObjects().size(), 7u);
  }
  static bool Upright() { return Screen::orientation() == ScreenOrientation::Portrait; }
  static Ref<BoostsPanelController> Bar() {
    return Upright() ? LevelUI::instance->PortraitBoostsPanel() : LevelUI::instance->LandscapeBoostsPanel();
  }
  // Along the shown bar, where it shows the button of a boost.
  static float PlaceOf(int boostId) {
    const Ref<BoostItemController> button = Bar()->FindBoostItem(boostId);
    EXPECT_TRUE(button) << "no button for boost " << boostId;
    const Vec2 point = button ? ScreenPointOf(button->node()) : Vec2(0);
    return Upright() ? point.x : point.y;
  }
  // Whether the arrow can be tapped now.
  bool Lit(const std::string& arrow) {
    const Json buttons = State("/buttons");
    return std::ranges::any_of(buttons.items(),
                               [&](const Json& button) { return button["name"].AsText() == "UI Root/Panel/" + arrow; });
  }
};

// The bar opens on its buttons as it lays them out, about its middle, and each arrow that is lit moves it: both
// upright, and on its side the one that leads back, the other being dark there until the bar has moved.
TEST_F(BoostsBarTest, EveryLitArrowMovesTheBar) {
  struct Case {
    const char* size;
    const char* arrow;
    bool lit;
  };
  const Case kCases[] = {{"720x1280", "Portrait/Boosts/Back", true},
                         {"720x1280", "Portrait/Boosts/Forward", true},
                         {"1280x720", "Landscape/Boosts/Back", true},
                         {"1280x720", "Landscape/Boosts/Forward", false}};
  for (const auto& [size, arrow, lit] : kCases) {
    OpenLevel(size);
    ASSERT_EQ(Lit(arrow), lit) << arrow;
    if (!lit) continue;
    const float opened = PlaceOf(1);
    ASSERT_TRUE(driver->Execute(fmt::format("tap {}", arrow))["ok"].AsBool());
    driver->Wait(1);
    EXPECT_GT(std::abs(PlaceOf(1) - opened), 10) << arrow << " did not move the bar";
  }
}

// Once scrolled, the bar stays where the player left it when it is built again: here each time it shows, for a player
// who has held a boost that it leaves out.
TEST_F(BoostsBarTest, KeepsItsScrollThroughARebuild) {
  OpenLevel("720x1280");
  const float opened = PlaceOf(1);
  ASSERT_TRUE(driver->Execute("tap Portrait/Boosts/Forward")["ok"].AsBool());
  driver->Wait(1);
  const float scrolled = PlaceOf(1);
  ASSERT_LT(scrolled, opened - 10) << "the bar did not scroll";
  driver->Resize(1280, 720);
  driver->Wait(1);
  driver->Resize(720, 1280);
  driver->Wait(1);
  EXPECT_NEAR(PlaceOf(1), scrolled, 1);
}

}  // namespace
