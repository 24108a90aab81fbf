/*
 * Taps the switches of the notification window and compares the player's five stored flags after
 * each tap. The steps run in one window and build on each other, so their order matters. The
 * screen is then turned to check that the portrait layout shows and changes the same flags.
 */
#include "app/AppTest.h"
#include "player/UserData.h"

// The notification switches, pressed on the screen: the master switch is on while any topic is.
class NotificationSwitches : public TitleTest {
protected:
  void Configure(Options& options) override { options.offline = true; }

  // The order is master, lives, news, special, posts, and the expected lists in the steps follow
  // it.
  static std::vector<bool> Flags() {
    const UserData& user = UserData::instance();
    return {user.mainNotification, user.liveNotification, user.newsNotification, user.specialNotification,
            user.postsNotification};
  }
  static int Count(const Json& texts, const std::string& text) {
    return static_cast<int>(
        std::ranges::count_if(texts.items(), [&](const Json& each) { return each.AsText() == text; }));
  }
};

TEST_F(NotificationSwitches, TheMasterFollowsTheTopicsAndTheOtherLayoutShowsTheSame) {
  Do("show ShowNotification\nwait 1");
  const struct {
    const char* press;
    std::vector<bool> flags;
  } steps[] = {
      {"Landscape/All/Switch/Knob", {false, false, false, false, false}},
      {"Landscape/Topics/News/Switch/Knob", {true, false, true, false, false}},
      {"Landscape/Topics/Posts/Switch/Knob", {true, false, true, false, true}},
      {"Landscape/Topics/News/Switch/Knob", {true, false, false, false, true}},
      {"Landscape/Topics/Posts/Switch/Knob", {false, false, false, false, false}},
      {"Landscape/All/Switch/Knob", {true, true, true, true, true}},
      {"Landscape/Topics/Lives/Switch/Knob", {true, false, true, true, true}},
  };
  // The master's own switch sets every topic with it. A topic turned on brings the master on, and
  // the last one turned off takes it off.
  for (const auto& step : steps) {
    Do(std::string("tap ") + step.press + "\nwait 0.3");
    EXPECT_EQ(Flags(), step.flags) << step.press;
  }
  // Turned, the portrait layout shows the lives switch off; pressing it there turns it on again.
  Do("size 720x1280\nwait 1");
  // Only the lives flag is off after the last step, so exactly one label may read "Off".
  EXPECT_EQ(Count(State("/texts"), "Off"), 1);
  Do("tap Portrait/Topics/Lives/Switch/Knob\nwait 0.3");
  EXPECT_EQ(Flags(), (std::vector<bool>{true, true, true, true, true}));
  EXPECT_EQ(Count(State("/texts"), "Off"), 0);
  Do("tap Portrait/Ok\nuntil /windows []");
}
