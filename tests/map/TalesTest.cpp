#include "app/downloads/BundleLibrary.h"
#include "app/scenes/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "level/catalogs/ZoneLibrary.h"
#include "map/tales/TalesUI.h"
#include "player/PlayerTest.h"

namespace {

class TalesBook : public TitleTest {
protected:
  // A player past the first level, whom the map does not send straight into it.
  void SetUp() override {
    TitleTest::SetUp();
    UserData::instance().levelStatistics.AddCompletionResult(UsualLevel(1), 5000);
  }
  void OpenBook() {
    SceneManager::instance->ShowTales();
    Do("until /scene \"TalesScene\"\nuntil /busy false\nwait 0.1");
  }
  static float RowOffset() { return Scene::Find<TalesUI>()->node().Child("Panel/Scroll").Get<ScrollView>().offset(); }
};

}  // namespace

// The row stands with the last tale that can be played in the middle, one card step from the first per tale; with no
// tale to play it stands one step to the right.
TEST_F(TalesBook, CentresOnTheLastTaleThatCanBePlayed) {
  OpenBook();
  EXPECT_EQ(RowOffset(), 0);

  SceneManager::instance->ShowMap();
  Do("until /scene \"MapScene\"\nuntil /busy false");
  BundleLibrary::instance->items.clear();
  BundleLibrary::instance->Index();
  OpenBook();
  EXPECT_EQ(RowOffset(), TalesUI::kCardStep);
}

// Turning the screen swaps every card's view behind the veil, which then goes.
TEST_F(TalesBook, TurnsEveryCardBehindTheVeil) {
  OpenBook();
  const std::vector<Ref<TaleWindowController>> cards = Scene::FindAll<TaleWindowController>();
  ASSERT_GE(cards.size(), 2u);
  Do("size 720x1280\nwait 0.05\nexpect /busy true\nuntil /busy false");
  for (const Ref<TaleWindowController>& card : cards) {
    EXPECT_TRUE(card->node().Child("Portrait").IsActive()) << card->node().name;
    EXPECT_FALSE(card->node().Child("Landscape").IsActive()) << card->node().name;
  }
  Do(R"(expect /buttons has {"name": "UI Root/Panel/Scroll/Row/2/Portrait/Play"})");
}

// A tale none of whose levels the catalog holds yet has nothing to have passed: its card stays locked rather than
// offer a map without a level.
TEST_F(TalesBook, KeepsATaleWithoutLevelsLocked) {
  constexpr int kTale = 3;
  for (auto& zone : ZoneLibrary::instance->items) {
    if (zone->id != kTale) continue;
    auto changed = std::make_shared<ZoneLibItem>(*zone);
    changed->levels = {999999};
    zone = changed;
  }
  ZoneLibrary::instance->Index();
  OpenBook();
  const Node& card = Scene::Find<TalesUI>()->node().Child(fmt::format("Panel/Scroll/Row/{}/Landscape", kTale));
  EXPECT_TRUE(card.Child("Lock").IsActive());
  EXPECT_FALSE(card.Child("Tick").IsActive());
  EXPECT_FALSE(card.Child("Play").IsActive());
}
