/*
 * Builds the name badge and the lives panel from their templates under the main UI's panel, and
 * checks what they show of the player's data and when they read it.
 */
#include "PlayerTest.h"
#include "app/texts/LocaleManager.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Label.h"

using ProfilePanels = OfflineTitle;

TEST_F(ProfilePanels, TheBadgeNamesThePlayerOrSaysYouOnABackgroundThatFits) {
  Node& panel = *Scene::FindByTag("MainUI")->FindChild("Panel");
  UserData& user = UserData::instance();
  for (const std::string firstName : {"", "Anastasia"}) {
    SCOPED_TRACE(firstName);
    user.firstName = firstName;
    Node& badge = Build(R"(<use template="Profile/UserDataPanel"/>)", &panel);
    const Label& name = badge.FindChild("Name")->Get<Label>();
    EXPECT_EQ(name.text(), firstName.empty() ? LocaleManager::instance().GetItem("label_you") : firstName);
    // The background is measured after two ticks. Its width has to be that of the printed name
    // plus the name's own offset and 25 more, so it follows the length of the text.
    Tick(2);
    EXPECT_FLOAT_EQ(badge.FindChild("Background")->Get<Sprite>().size.x,
                    name.printedSize().x + name.node().position.x + 25);
    Destroy(badge);
  }
}

TEST_F(ProfilePanels, TheLivesLabelReadsTheCountWhenItIsShown) {
  Node& panel = *Scene::FindByTag("MainUI")->FindChild("Panel");
  PlayerLifeData& life = UserData::instance().life;
  life.ChangeCount(-2);
  Node& hearts = Build(R"(<use template="Profile/LifesPanel"/>)", &panel);
  const Label& count = hearts.FindChild("Count")->Get<Label>();
  Tick();
  EXPECT_EQ(count.text(), "3/5");
  life.ChangeCount(-1);
  Tick();
  EXPECT_EQ(count.text(), "3/5") << "it does not follow the lives while shown";
  // Switching the panel off and on makes it read the count again at once, with no tick in between.
  hearts.SetActive(false);
  hearts.SetActive(true);
  EXPECT_EQ(count.text(), "2/5");
  // 2 + 8 gives 10, which the label shows as it is.
  life.ChangeCount(+8);
  hearts.SetActive(false);
  hearts.SetActive(true);
  EXPECT_EQ(count.text(), "10/5") << "always out of five";
}
