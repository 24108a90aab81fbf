#include "app/AppTest.h"
#include "app/catalogs/Controls.h"
#include "app/util/QVExtension.h"
#include "player/UserData.h"
#include "shop/offers/SaleManager.h"

// The map's countdown shows minutes and seconds alone, so a period of more than an hour reads short.
TEST_F(TitleTest, TheOffersCountdownLeavesOutTheHours) {
  constexpr int kPeriod = 7200, kLeft = 3725;
  Controls::instance->deltaShowSpecialOffer = kPeriod;
  SaleManager& sale = SaleManager::Instance();
  sale.ChangeOfferState(SpecialOfferState::show, false);
  Do("scene MapScene\nwait 2");
  UserData::instance().lastSpecialOfferTimestamp = QVExtension::GetTimestamp() - (kPeriod - kLeft);
  sale.onOfferTimeUpdate();
  Do(R"(expect /buttons has {"name": "UI Root/Panel/Top/SpecialOffer", "text": "02:05"})");
}
