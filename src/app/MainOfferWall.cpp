/*
 * Collects offer wall coins in two steps against one address. GetBalance chooses the user id and
 * starts PollBalance, which asks until a positive balance comes or its requests run out;
 * CheckOutBalance then sends that balance back and credits the coins once the wall confirms it.
 * The steps hand the balance and the transaction id on through Main's fields.
 */
#include "app/Main.h"
#include "app/downloads/Web.h"
#include "app/texts/LocaleManager.h"
#include "base/Log.h"
#include "base/Text.h"
#include "player/UserData.h"
#include "player/server/Requests.h"
#include "shop/currency/CurrencyLibrary.h"
#include "ui/windows/WindowsManager.h"

namespace {

constexpr int kBalanceRequests = 3;

HttpRequest BalanceRequest(const Form& query) { return {Web::Url("offerWall", "/api/balance/?" + query.Encode())}; }

}  // namespace

void Main::GetBalance() {
  const Environment& environment = Service<Environment>();
  TPsid = environment.development ? environment.Setting("offerWall/testId").AsText()
                                  : UserData::instance().platformMobileLogId;
  Run(PollBalance());
}

Task Main::PollBalance() {
  for (int request = 0; request < kBalanceRequests; ++request) {
    HttpResponse response;
    co_await Web::Fetch(BalanceRequest({{{"vic", TPvic}, {"sid", TPsid}}}), response);
    Log::Info("response Balance TrialPay >>> {}", response.body);
    const Json reply = Json::TryParse(response.body);
    // A reply that is no JSON object ends the polling at once, with no further try.
    if (!reply.IsObject()) co_return;

    // A balance that is not a number counts as 0 and so leads to the next request.
    if (reply.Has("balance")) TPbalance = Text::Parse<int>(reply["balance"].AsText()).value_or(0);
    if (reply.Has("last_transaction_id")) TPtransactionID = reply["last_transaction_id"].AsText();
    if (TPbalance > 0) co_return co_await CheckOutBalance();
    co_await Seconds(1);
  }
}

Task Main::CheckOutBalance() {
  // Copied before the wait, since another poll may change TPbalance meanwhile; the amount sent and
  // the amount credited stay the same.
  const int coins = TPbalance;
  const Form query{
      {{"vic", TPvic}, {"sid", TPsid}, {"balance", std::to_string(coins)}, {"last_transaction_id", TPtransactionID}}};
  HttpResponse response;
  co_await Web::Fetch(BalanceRequest(query), response);
  if (!response.error.empty()) co_return Log::Info("TrialPay {}", response.error);
  // Coins are granted only for a body of exactly "1".
  if (response.body != "1") co_return Log::Info("CHECKOUT ERROR");

  // The wall has booked the payout as paid, so the coins are written at once: a kill would lose them otherwise.
  UserData& player = UserData::instance();
  player.NoteGrant();
  player.money.AddCount(CurrencyLibrary::instance->GetItem(CurrencyLibrary::ID_COIN)->name, coins);
  player.Save(true);
  const LocaleManager& texts = LocaleManager::instance();
  WindowsManager::instance->ShowAlert(texts.GetItem("you-get-title"), texts.GetItem("you-get-coins", "{count}", coins));
  QVSAPI::RequestTPLog::PostLog(nullptr);
  Log::Info("SUCCESS Trial Pay, Your earn {} money.", coins);
}
