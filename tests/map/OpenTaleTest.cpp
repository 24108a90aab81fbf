#include "app/settings/SettingsManager.h"
#include "level/catalogs/ZoneLibrary.h"
#include "map/scene/MapScene.h"
#include "player/PlayerTest.h"
#include "ui/windows/WindowsManager.h"

using OpenTale = TitleTest;

// A signed-in player who asks to tell friends about a tale, where no post can be made: on a network that has no wall,
// or for a tale that has no message. The tale's map opens all the same, with nothing left covering it.
TEST_F(OpenTale, OpensTheMapWhenThereIsNothingToPost) {
  constexpr int kTale = 2;
  const std::pair<const char*, const char*> cases[] = {{"local", "32"}, {"fb", ""}};
  Tolerate("GetFriends is not implemented on the local platform");
  // The first visit's hint at the next level would take the first tap.
  UserData::instance().tutorial.PassScenario(PlayerTutorialData::HIGHLIGHT_LEVEL);
  const std::vector<int> posted = UserData::instance().postIdTales;
  for (const auto& [platform, message] : cases) {
    SettingsManager::SetSettingValue(SettingsManager::SETTINGS::platform, platform);
    SettingsManager::SetSettingValue(SettingsManager::SETTINGS::isSynchronized, "true");
    for (auto& zone : ZoneLibrary::instance->items) {
      if (zone->id != kTale) continue;
      auto changed = std::make_shared<ZoneLibItem>(*zone);
      changed->openedVirality = message;
      zone = changed;
    }
    ZoneLibrary::instance->Index();
    WindowsManager::instance->ShowOpenTale(kTale);
    Do(R"(until /windows ["OpenTaleController"]
          wait 0.5
          tap WindowOpenTale/Ok
          wait 0.3
          until /scene "MapScene"
          until /busy false)");
    EXPECT_EQ(State("/windows"), Json::Parse("[]")) << platform;
    EXPECT_EQ(MapScene::currentZoneID, kTale) << platform;
    EXPECT_EQ(UserData::instance().postIdTales, posted) << platform;
  }
}
