#include "map/daily/ListDelegateBonusQuest.h"
#include "support/Fixtures.h"

using RatingTabs = EngineTest;

// The week rating was chosen; once the tabs are switched off they look as the window first showed them, the day tab
// chosen. A tab of no rating looks like the week's.
TEST_F(RatingTabs, LookAsTheDayTabChosenOnceSwitchedOff) {
  Node& tabs = Build(R"(
    <node>
      <node name="Day"><ListDelegateBonusQuest bonusQuestType="DAY" go="On,Off"/>
        <node name="On" active="false"/><node name="Off"/></node>
      <node name="Week"><ListDelegateBonusQuest bonusQuestType="WEEK" go="On,Off"/>
        <node name="On"/><node name="Off" active="false"/></node>
      <node name="Other"><ListDelegateBonusQuest bonusQuestType="NULL" go="On,Off"/>
        <node name="On"/><node name="Off" active="false"/></node>
    </node>)");
  tabs.SetActive(false);
  const std::tuple<const char*, bool, bool> looks[] = {
      {"Day", true, false}, {"Week", false, true}, {"Other", false, true}};
  for (const auto& [tab, on, off] : looks) {
    EXPECT_EQ(tabs.Child(tab).Child("On").IsActive(), on) << tab;
    EXPECT_EQ(tabs.Child(tab).Child("Off").IsActive(), off) << tab;
  }
  // Coming back on leaves the look to the tabs themselves.
  tabs.Child("Day/On").SetActive(false);
  tabs.SetActive(true);
  EXPECT_FALSE(tabs.Child("Day/On").IsActive());
}
