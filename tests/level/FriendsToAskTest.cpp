#include "app/settings/SettingsManager.h"
#include "level/LevelTest.h"
#include "player/UserData.h"
#include "social/friends/FriendsManager.h"

class FriendsToAskTest : public LevelTest {
protected:
  void TearDown() override {
    FriendsManager::appFriendsList = FriendsManager::nonAppFriendsList = {};
    UserData::instance().Init();
    LevelTest::TearDown();
  }

  static std::shared_ptr<BaseFriendData> Friend(std::string id) {
    auto made = std::make_shared<BaseFriendData>();
    made->SetSocialId(std::move(id));
    return made;
  }
};

TEST_F(FriendsToAskTest, ThoseWhoDoNotPlayComeFirstAndNobodyIsAskedTwice) {
  FriendsManager::appFriendsList = {Friend("player")};
  FriendsManager::nonAppFriendsList = {Friend("stranger")};
  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::isSynchronized, "false");
  EXPECT_FALSE(Load("board o").HasFriendsForInvite());

  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::isSynchronized, "true");
  for (const char* expected : {"stranger", "player"}) {
    Load("board o").TryLoadRandomFriendForInvite();
    ASSERT_NE(level->friendForInvite, nullptr);
    EXPECT_EQ(level->friendForInvite->SocialId(), expected);
    level->RemoveCurrentFriendForInvite();
  }
  EXPECT_FALSE(level->HasFriendsForInvite());
  EXPECT_FALSE(Load("board o").HasFriendsForInvite());
}
