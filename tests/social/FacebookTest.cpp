#include "player/PlayerTest.h"
#include "social/facebook/PlatformFB.h"

// A player signed in to the sandbox's Facebook.
class Facebook : public TitleTest {
protected:
  void SetUp() override {
    TitleTest::SetUp();
    Tolerate("");  // The sandbox's server does not know this player.
    Do("tap SignIn/Social\nwait 1\nnext login success\ntap Facebook\nuntil /windows [] 10");
    ASSERT_TRUE(SettingsManager::IsPlatform(PlatformFB::name));
  }

  // Sends a request or an invitation and waits for its results.
  SocialResponses Send(bool invite, const SocialIds& ids, const char* outcome = "success") {
    SocialResponses results;
    int calls = 0;
    const auto note = [&](const SocialResponses& got) {
      results = got;
      ++calls;
    };
    Do(fmt::format("next invite {}", outcome));
    invite ? PlatformFB::instance().Invite("Come!", ids, note)
           : PlatformFB::instance().Notification("Life?", ids, note);
    Do("wait 1");
    EXPECT_EQ(calls, 1);
    return results;
  }
};

TEST_F(Facebook, ReadsThePlayersCountryFromTheLocation) {
  EXPECT_EQ(UserData::instance().country, "Faraway");
  EXPECT_EQ(UserData::instance().firstName, "Robin");
  EXPECT_EQ(UserData::instance().socialID, "77");
}

// An invitation reports each friend by name, a request by id; a friend whom the graph does not know keeps the id
// that was asked for. A request that fails or is cancelled as a whole gives one result without a friend.
TEST_F(Facebook, RequestsReportEachFriendOrTheWholeRequest) {
  using State = SocialResponseState;
  EXPECT_THAT(
      Send(true, {"1008", "1009", "4242"}),
      testing::ElementsAre(SocialResponse{"Remy Marchand", State::Success},
                           SocialResponse{"Lucia Bellini", State::Success}, SocialResponse{"4242", State::Success}));
  EXPECT_THAT(Send(false, {"1001", "1002"}),
              testing::ElementsAre(SocialResponse{"1001", State::Success}, SocialResponse{"1002", State::Success}));
  EXPECT_THAT(Send(true, {"1008"}, "cancel"), testing::ElementsAre(SocialResponse{"", State::Cancel}));
  EXPECT_THAT(Send(false, {"1001"}, "failure"), testing::ElementsAre(SocialResponse{"", State::Fail}));
}

// Only a post about a beaten friend is not marked as shared by the player's own choice.
TEST_F(Facebook, WallPostsAreMarkedAsSharedExceptAboutAFriend) {
  for (const char* kind : {"level", "friend", "new_tale"}) {
    bool answered = false;
    PlatformFB::instance().WallPost({kind, "me/thelindwood:complete", "Title", "pic", "Text", "link"},
                                    [&] { answered = true; });
    Do("wait 1");
    EXPECT_TRUE(answered);
  }
  std::vector<std::string> shared;
  for (const Json& post : Calls("facebook")) {
    if (post.Has("fb:explicitly_shared")) shared.push_back(post["fb:explicitly_shared"].AsText());
  }
  EXPECT_THAT(shared, testing::ElementsAre("true", "false", "true"));
  const Json last = Calls("facebook").back();
  EXPECT_EQ(Json::Parse(last["new_tale"].AsText())["og:title"], Json("Title"));
  EXPECT_EQ(last["privacy"], Json(R"({"value":"EVERYONE"})"));
}
