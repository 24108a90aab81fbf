/*
 * Builds the bank's panel from markup, lets it fill itself, then compares it with the loaded
 * catalog and the profile instead of fixed lists, so a changed catalog needs no edit here.
 */
#include "app/AppTest.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"
#include "shop/store/BankLibrary.h"

// The bank's own screen lays out one row for each pack, the smallest first, and its counters follow the profile.
TEST_F(TitleTest, TheBankScreenListsEveryPackByAmount) {
  Node& screen = Build(R"(<node>
    <BankUI back="Panel/Back" backBtn="Panel/BackBtn" moneyBtn="Panel/Money" livesBtn="Panel/Lives"
        moneyCountLabel="Panel/Money/Count" lifeCountLabel="Panel/Lives/Count" itemsGrid="Panel/Rows"/>
    <node name="Panel">
      <node name="Back"><Sprite sprite="window_frame" size="100 50"/></node>
      <node name="BackBtn"><Button/></node>
      <node name="Money"><Button/><node name="Count"><Label/></node></node>
      <node name="Lives"><Button/><node name="Count"><Label/></node></node>
      <node name="Rows"/>
    </node>
  </node>)");
  Tick(2);
  std::vector<std::string> rows, packs;
  for (const Ref<Node>& row : screen.Child("Panel/Rows").children()) rows.push_back(row->name);
  for (const PackPtr& pack : BankLibrary::instance->GetUsual()) packs.push_back(pack->identifier);
  // Each row node bears its pack's identifier, so one comparison covers number, names and order.
  EXPECT_EQ(rows, packs);
  // With one pack, front and back would be the same and the strict comparison would fail; with
  // none, neither exists.
  ASSERT_GT(packs.size(), 1);
  EXPECT_LT(BankLibrary::instance->GetByIdentifier(packs.front())->amount,
            BankLibrary::instance->GetByIdentifier(packs.back())->amount);
  // For a 100 by 50 sprite the width needs a scale of 12.8 and the height 14.4, so the height
  // decides.
  const float backScale = screen.Child("Panel/Back").scale.x;
  EXPECT_GE(backScale * 100, 1280) << "the background covers the screen's width";
  EXPECT_GE(backScale * 50, 720) << "and its height";

  UserData& user = UserData::instance();
  // No tick follows, so the label must change within this call.
  user.money.AddCount("currency", 40);
  EXPECT_EQ(screen.Child("Panel/Money/Count").Get<Label>().text(), std::to_string(user.money.coins()));
  EXPECT_EQ(screen.Child("Panel/Lives/Count").Get<Label>().text(),
            fmt::format("{}/{}", user.life.count, user.life.maxCount()));
}
