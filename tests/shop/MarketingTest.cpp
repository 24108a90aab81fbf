#include "app/AppTest.h"
#include "player/PlayerTest.h"
#include "shop/marketing/AppsFlyerHelper.h"
#include "shop/marketing/FacebookEventManager.h"
#include "social/facebook/PlatformFB.h"

using testing::ElementsAre;

namespace {

// The calls that carry an event, leaving out the services' set-up.
std::vector<Json> Events(const std::vector<Json>& calls) {
  std::vector<Json> events;
  for (const Json& call : calls) {
    if (call["name"].exists()) events.push_back(call);
  }
  return events;
}

Json Sent(const char* name, Json parameters) {
  return Json::Object({{"name", name}, {"parameters", std::move(parameters)}});
}

}  // namespace

// The events that reach the marketing service, by their exact names and parameters. The currency is the first
// valid code that the run was given, and revenue waits for one.
TEST_F(TitleTest, MarketingEventsCarryTheirExactNamesAndParameters) {
  AppsFlyerHelper::SendRevenue("75.00", "coins_0100");
  for (const char* code : {"", "EUR", "RUB"}) AppsFlyerHelper::SetCurrency(code);
  AppsFlyerHelper::SendRevenue("75.00", "coins_0100");
  AppsFlyerHelper::SendLevelCompleted("10");

  EXPECT_THAT(Events(Calls("marketing")),
              ElementsAre(Sent("unique_id_generated", Json::Object({{"platform", "and"}})),
                          Sent("af_purchase", Json::Object({{"af_currency", "EUR"},
                                                            {"af_revenue", "75.00"},
                                                            {"af_quantity", "1"},
                                                            {"af_content_id", "coins_0100"}})),
                          Sent("10_level_completed", Json::Object({{"af_level", "10"}}))));
}

// Facebook hears of spending and of the tutorial only from a player who plays there.
TEST_F(TitleTest, FacebookEventsAreSentOnlyOnFacebook) {
  FacebookEventManager::LogMoneySpent("Market", 101, 40);
  EXPECT_THAT(Events(Calls("facebook")), ElementsAre());

  SignInAs(PlatformFB::name, "7");
  PlatformFB::isInit = true;
  FacebookEventManager::LogMoneySpent("Market", 101, 40);
  FacebookEventManager::LogTutorialCompleted(true, 20);
  EXPECT_THAT(
      Events(Calls("facebook")),
      ElementsAre(Json::Object({{"name", "fb_mobile_spent_credits"},
                                {"value", 40},
                                {"parameters", Json::Object({{"fb_content_type", "Market"}, {"fb_content_id", 101}})}}),
                  Json::Object({{"name", "fb_mobile_tutorial_completion"},
                                {"value", nullptr},
                                {"parameters", Json::Object({{"fb_success", "True"}, {"fb_content_id", 20}})}})));
}
