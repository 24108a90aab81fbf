#include "app/AppTest.h"
#include "base/Files.h"
#include "shop/adverts/AdvertisementManager.h"

// A run whose advert network has no videos in stock.
class NoVideos : public TitleTest {
protected:
  void Configure(Options& options) override {
    options.configFile = options.dataFolder / "no-videos.json";
    Files::Write(options.configFile, R"({"sandboxAdverts": {"rewarded": false, "interstitial": true}})");
  }

  // How often the advert network was asked to load an advert of this format.
  int LoadsOf(const char* format) {
    int count = 0;
    for (const Json lines = Do("journal")["journal"]; const Json& line : lines.items()) {
      if (line["service"] == "advert" && line["call"] == "load" && line["args"]["format"] == format) ++count;
    }
    return count;
  }
};

// The interstitial is then chosen every time, and is what a readiness check finds. Each check asks for a video
// again, but never while one is still being loaded, and the interstitial in stock is kept.
TEST_F(NoVideos, TheInterstitialIsChosenAndTheVideoAskedForOnceAtATime) {
  AdvertisementManager& adverts = AdvertisementManager::Instance();
  Do("wait 1");
  ASSERT_FALSE(adverts.CheckReadyFlagByFormat(AdvTypes::RewardedVideo));
  ASSERT_TRUE(adverts.CheckReadyFlagByFormat(AdvTypes::Interstitial));
  const int videos = LoadsOf("rewarded"), interstitials = LoadsOf("interstitial");

  EXPECT_TRUE(adverts.CheckReadyFlag());
  EXPECT_TRUE(adverts.CheckReadyFlag());
  EXPECT_EQ(LoadsOf("rewarded"), videos + 1);
  for (int show = 0; show < 3; ++show) EXPECT_EQ(adverts.nextAdvFormat(), AdvTypes::Interstitial) << show;

  Do("wait 1");
  EXPECT_TRUE(adverts.CheckReadyFlag());
  EXPECT_EQ(LoadsOf("rewarded"), videos + 2) << "a failed load is tried again at the next check";
  EXPECT_EQ(LoadsOf("interstitial"), interstitials);
}
