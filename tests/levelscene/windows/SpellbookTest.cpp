#include "app/view/ViewHelpers.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "level/catalogs/BoostLibrary.h"
#include "levelscene/windows/Spellbook.h"
#include "player/UserData.h"
#include "support/Fixtures.h"

// The spellbook on the title screen, for a new player who holds ghost fires, magic crosses and fire drops only.
class Spellbook : public GameTest {
protected:
  SpellbookController& Open() {
    Do("show ShowAbortLevel\ntap Stay\nwait 1");
    Node& panel = TemplateHelper::InstantiatePrefab("Windows/Level/SpellbookPanel", Scene::Find("Panel").get());
    Do("wait 0.5");
    return panel.Get<SpellbookController>();
  }
  static std::vector<int> Ids(const SpellbookController& book) {
    std::vector<int> ids;
    for (const auto& spell : book.Items()) ids.push_back(spell->boostData()->id);
    return ids;
  }
  static bool Grey(const SpellBookItemController& spell) { return spell.icon->color == SpellBookItemController::kGrey; }
  // What the corner of a spell shows: the player's count, or a plus for none.
  static std::string Count(const SpellBookItemController& spell) {
    if (spell.plus->IsActive()) return spell.countLabel->node().IsActive() ? "both" : "+";
    return spell.countLabel->node().IsActive() ? spell.countLabel->text() : "nothing";
  }
  static bool BubbleShown(const SpellBookItemController& spell, const char* side) {
    return spell.node().Child(side).IsActive();
  }
};

TEST_F(Spellbook, SpellsThatThePlayerLacksStartGreyAndTurnWhiteWhenOneArrives) {
  SpellbookController& book = Open();
  // In the catalog's order.
  ASSERT_EQ(Ids(book), (std::vector<int>{1, 16, 11, 2, 3, 12}));
  const auto& spells = book.Items();
  EXPECT_FALSE(Grey(*spells[0]));
  EXPECT_EQ(Count(*spells[0]), "2");
  EXPECT_TRUE(Grey(*spells[3]));
  EXPECT_EQ(Count(*spells[3]), "+");
  UserData::instance().AddBoost(2, 1);
  EXPECT_FALSE(Grey(*spells[3]));
  EXPECT_EQ(Count(*spells[3]), "1");
  EXPECT_TRUE(Grey(*spells[4]));
}

TEST_F(Spellbook, OneBubbleOpensAtATimeOnTheSideWhereItFits) {
  SpellbookController& book = Open();
  const auto& spells = book.Items();
  // Lying, the six stand in one row of a board 960 wide: the last two are nearer the right edge than a bubble.
  for (std::size_t at = 0; at < spells.size(); ++at) EXPECT_EQ(spells[at]->IsFromRigthBoundOfGrid(), at >= 4) << at;
  book.OnBoostClick(*spells[5]);
  EXPECT_TRUE(BubbleShown(*spells[5], "RightInfo"));
  EXPECT_FALSE(BubbleShown(*spells[5], "LeftInfo"));
  book.OnBoostClick(*spells[0]);
  EXPECT_FALSE(BubbleShown(*spells[5], "RightInfo"));
  EXPECT_TRUE(BubbleShown(*spells[0], "LeftInfo"));
  // Turning the screen closes it, and lays the spells out in two rows of three.
  Do("size 720x1280\nwait 1");
  EXPECT_FALSE(BubbleShown(*spells[0], "LeftInfo"));
  EXPECT_EQ(spells[0]->node().position.y, spells[2]->node().position.y);
  EXPECT_GT(spells[0]->node().position.y, spells[3]->node().position.y);
}
