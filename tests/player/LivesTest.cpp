/*
 * Checks how lives are lost and come back: one for 1800 seconds, up to five. Apart from one short
 * wait, the tests do not let time pass but move the stored timestamps back from now, then run a
 * check, change the count or load a save, and read the count and what is left of the period.
 */
#include "PlayerTest.h"
#include "app/util/QVExtension.h"

namespace {

struct LivesCase {
  const char* story;
  int count;
  int sinceLast;  // Seconds from the start of the running period to now.
  int countAfter;
  int sinceLastAfter;
};

}  // namespace

TEST_F(OfflineTitle, LivesComeBackByTheWallClock) {
  PlayerLifeData& life = UserData::instance().life;
  const int now = QVExtension::GetTimestamp();
  // 4000 seconds pay two lives and leave 400 of the next period. A start that lies up to 10
  // seconds in the future is kept; at 11 it is moved to now.
  const LivesCase cases[] = {
      {"two periods, capped", 3, 4000, 5, 4000 - 3600},
      {"a second short", 2, 1799, 2, 1799},
      {"one period", 2, 1800, 3, 0},
      {"leftover time carries over", 1, 2000, 2, 200},
      {"the clock went back 11 s", 2, -11, 2, 0},
      {"the clock went back 10 s", 2, -10, 2, -10},
  };
  for (const LivesCase& lives : cases) {
    SCOPED_TRACE(lives.story);
    life.count = lives.count;
    life.lastAutoIncrementTime = now - lives.sinceLast;
    life.CheckAutoIncrement();
    EXPECT_EQ(life.count, lives.countAfter);
    EXPECT_EQ(now - life.lastAutoIncrementTime, lives.sinceLastAfter);
  }

  // One second is missing, so this check pays nothing but sets up the next, which falls within the
  // 1.1 seconds of waiting.
  life.count = 2;
  life.lastAutoIncrementTime = now - 1799;
  life.CheckAutoIncrement();
  Do("wait 1.1");
  EXPECT_EQ(life.count, 3) << "the next check was armed";
}

TEST_F(OfflineTitle, LeavingFullLivesStartsThePeriodAndRewardsPassTheMaximum) {
  UserData& user = UserData::instance();
  PlayerLifeData& life = user.life;
  const int now = QVExtension::GetTimestamp();
  // An old start like this would pay two lives at once if leaving the maximum did not move it to
  // now.
  life.lastAutoIncrementTime = now - 5000;
  life.ChangeCount(-1);
  EXPECT_EQ(life.count, 4);
  EXPECT_EQ(life.lastAutoIncrementTime, now);
  EXPECT_EQ(life.GetTimeToNextAutoIncrement(), 1800);

  life.ChangeCount(5);
  EXPECT_EQ(life.count, 9);
  life.ChangeCount(-20);
  EXPECT_EQ(life.count, 0);
}

// A game left in the middle of a level costs a life at the next load, and regeneration counts from the moment it was
// left.
TEST_F(OfflineTitle, TheQuitPenaltyIsChargedWhenTheSaveIsRead) {
  UserData& user = UserData::instance();
  const int now = QVExtension::GetTimestamp();
  const auto loadWith = [&](int count, int quitAt) {
    Json save = Json::Parse(FixedSave());
    save.Edit("life").Set("count", count).Set("quitTimestamp", quitAt).Set("lastAutoIncrementTime", now - 60);
    Prefs().Set("local_0", save.Indented());
    user.LoadFromSave(false);
  };
  // The penalty takes 3 to 2, then the 1900 seconds since quitting pay one life back and leave
  // 100, so 1700 remain. The cleared timestamp keeps the next load from charging again.
  loadWith(3, now - 1900);
  EXPECT_EQ(user.life.count, 3);
  EXPECT_EQ(user.life.GetTimeToNextAutoIncrement(), 28 * 60 + 20);
  EXPECT_EQ(user.life.quitTimestamp, 0);

  // From full lives the charge leaves 4 and a whole period still to run.
  loadWith(5, now - 1900);
  EXPECT_EQ(user.life.count, 4);
  EXPECT_EQ(user.life.GetTimeToNextAutoIncrement(), 30 * 60);

  // A negative stored count reads as full lives.
  loadWith(-1, 0);
  EXPECT_EQ(user.life.count, 5);
}
