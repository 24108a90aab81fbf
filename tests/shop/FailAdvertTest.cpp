#include "app/AppTest.h"
#include "app/util/QVExtension.h"
#include "ui/windows/WindowsManager.h"

// The fail window shows an advert at most once in ten minutes: of losses at t, t + 599 s and t + 600 s, the first and
// the last get one.
TEST_F(TitleTest, TheFailWindowsAdvertWaitsTenMinutesBetweenShows) {
  Do("wait 2");
  const auto shows = [this] {
    int count = 0;
    for (const Json lines = Do("journal")["journal"]; const Json& line : lines.items()) {
      if (line["service"] == "advert" && line["call"] == "show") ++count;
    }
    return count;
  };
  const int start = QVExtension::GetTimestamp();
  struct Loss {
    int at, shows;
  };
  for (const Loss& loss : {Loss{0, 1}, Loss{599, 1}, Loss{600, 2}}) {
    Do(fmt::format("clock {}", start + loss.at - QVExtension::GetTimestamp()));
    ASSERT_EQ(QVExtension::GetTimestamp(), start + loss.at);
    Do("show ShowLevelFail\nuntil /windows has \"LevelFailWindowController\"\nwait 5");
    EXPECT_EQ(shows(), loss.shows) << "a loss at t + " << loss.at;
    WindowsManager::instance->CloseAllOpened();
    Do("until /windows []");
  }
}
