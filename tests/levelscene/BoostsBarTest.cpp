// Where the boosts bar stands along its scroll, as the player sees it.

#include "driver/board/BoardDriver.h"
#include "engine/render/Camera.h"
#include "level/catalogs/BoostLibrary.h"
#include "levelscene/boosts/BoostItemController.h"
#include "levelscene/boosts/BoostsPanelController.h"
#include "levelscene/hud/LevelUI.h"
#include "player/UserData.h"
#include "support/Fixtures.h"

namespace {

class BoostsBarTest : public GameTest {
protected:
  // Across the screen, where the upright bar shows the button of a boost.
  static float PlaceOf(int boostId) {
    const Ref<BoostItemController> button = LevelUI::instance->PortraitBoostsPanel()->FindBoostItem(boostId);
    EXPECT_TRUE(button) << "no button for boost " << boostId;
    return button ? ScreenPointOf(button->node()).x : 0;
  }
};

// A new player's seven buttons do not fit the upright bar. It opens on its first button, and stays where the player
// scrolled it when it is built again: here each time it shows, for a player who has held a boost that it leaves out.
TEST_F(BoostsBarTest, OpensAtItsStartAndKeepsItsScrollThroughARebuild) {
  BoardDriver::FinishStarting(*driver);
  UserData::instance().AddBoost(BoostLibrary::ID_MAGIC_WAVE, 0);
  driver->Resize(720, 1280);
  BoardDriver::OpenLevel(*driver,
                         BoardDriver::LevelFromText(
                             "level 7\nid 700\nzone 2\nmoves 20\nstars 10 20 30\n"
                             "colors red green blue yellow\ngoal gems yellow 12\nboard\no o o o o o o\no o o o o o o\n"
                             "o o o o o o o\no o o o o o o\no o o o o o o"),
                         3);
  const Ref<BoostsPanelController> bar = LevelUI::instance->PortraitBoostsPanel();
  ASSERT_TRUE(bar);
  ASSERT_EQ(bar->BoostsObjects().size(), 7u);
  // At its start the bar has nowhere further back to go.
  const float opened = PlaceOf(1);
  ASSERT_TRUE(driver->Execute("tap Portrait/Boosts/Back")["ok"].AsBool());
  driver->Wait(1);
  EXPECT_NEAR(PlaceOf(1), opened, 1) << "the bar did not open at its first button";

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
