#include "app/AppTest.h"

// The promo window, which no screen opens yet: the test window is one, filled with fixed texts.
class PromoWindow : public TitleTest {
protected:
  void Configure(Options& options) override { options.offline = true; }
};

// It has no opening or closing callbacks, so a confirm takes it away at once, with no fade.
TEST_F(PromoWindow, TheTestWindowShowsItsTextsAndGoesAtOnceWhenConfirmed) {
  Do("show ShowTest\nwait 1");
  Do(R"(expect /texts has "TITLE")");
  Do(R"(expect /texts has "TEXT")");
  Do("tap Landscape/Ok\nwait 0.05");
  Do(R"(expect /texts lacks "TITLE")");
}
