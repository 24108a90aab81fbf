#include "app/AppTest.h"

// The help pages, on a portrait screen, where a strip of five pages 500 units apart snaps to a page when let go.
class HelpPages : public TitleTest {
protected:
  void Configure(Options& options) override {
    options.offline = true;
    options.SetSize("720x1280");
  }
  void SetUp() override {
    TitleTest::SetUp();
    Do("show ShowHelpScene\nwait 2");
  }
  float StripX() { return Do("tree Strip")["tree"]["at"][0].AsFloat(); }
};

TEST_F(HelpPages, ALetGoStripSettlesOnTheNearestPageThatExists) {
  const struct {
    const char* drags;
    float page;
  } cases[] = {
      {"drag 600 700 400 700", 0},                        // Too short to turn the page.
      {"drag 600 700 200 700", -500},                     // Past half a page.
      {"drag 100 700 700 700", 0},                        // Pulled past the first page.
      {"drag 100 700 700 700\ndrag 100 700 700 700", 0},  // And pulled again from there.
      {"drag 700 700 0 700\ndrag 700 700 0 700\ndrag 700 700 0 700\ndrag 700 700 0 700\ndrag 700 700 0 700", -2000},
  };
  for (const auto& each : cases) {
    Do("drag 100 700 700 700\nwait 3\ndrag 100 700 700 700\nwait 3");
    ASSERT_EQ(StripX(), 0);
    Do(std::string(each.drags) + "\nwait 5");
    EXPECT_EQ(StripX(), each.page) << each.drags;
  }
}
