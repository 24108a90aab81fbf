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

  static std::shared_ptr<BaseFriendData> Friend(std::string id, std::string first = "", std::string last = "") {
    auto made = std::make_shared<BaseFriendData>();
    made->SetSocialId(std::move(id));
    // Facebook gives the whole name as well, as first and last with a blank between.
    made->SetName(first + " " + last);
    made->SetFirstName(std::move(first));
    made->SetLastName(std::move(last));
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

// Facebook gives a friend who does not play a token for an id that changes from one load to the next, so the friend
// asked is remembered by name, and known again by name when the level next offers somebody to ask.
TEST_F(FriendsToAskTest, OnFacebookAFriendWhoDoesNotPlayIsKnownAgainByName) {
  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::platform, "fb");
  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::isSynchronized, "true");
  FriendsManager::nonAppFriendsList = {Friend("token-1", "Ann", "Lee")};
  FriendsManager::appFriendsList = {Friend("player", "Ann", "Lee")};
  Load("board o").TryLoadRandomFriendForInvite();
  ASSERT_NE(level->friendForInvite, nullptr);
  EXPECT_EQ(level->friendForInvite->SocialId(), "token-1");
  level->RemoveCurrentFriendForInvite();
  EXPECT_NE(UserData::instance().friendsRequestLife.ContainsKey("Ann Lee"), nullptr);

  // The next load brings her back under another token; the player of the same name is somebody else.
  FriendsManager::nonAppFriendsList = {Friend("token-2", "Ann", "Lee")};
  Load("board o");
  EXPECT_TRUE(level->notAppFriendsForInvite.empty());
  ASSERT_EQ(level->friendsForInvite.size(), 1u);
  EXPECT_EQ(level->friendsForInvite.front()->SocialId(), "player");
}
