/*
 * Carries a purchase through delayed steps on the sandbox: a card asks the player, a charge is
 * written to the saved state, the listener receives the purchase, and a confirmation erases it
 * again. The "pending" object in the saved state links these steps, so a purchase that was charged
 * but not confirmed is delivered again at the next start. Initialize has to come first, because it
 * sets the listener that the later steps call.
 */
#include "platform/sandbox/SandboxStore.h"

#include <algorithm>

#include "base/Service.h"
#include "platform/Clock.h"
#include "platform/Environment.h"

namespace {

constexpr char kService[] = "store";

const Json& Settings() { return Service<Environment>().Setting("sandboxStore"); }
int StepTicks() { return Settings()["ticksPerStep"].AsInt(); }

Json Describe(const Purchase& purchase) {
  return Json::Object({{"product", purchase.storeSpecificId}, {"transaction", purchase.transactionId}});
}

}  // namespace

void SandboxStore::Initialize(StoreListener& gameListener, const StoreConfiguration& configuration) {
  listener = &gameListener;
  sandbox.Record(kService, "initialize", Json::Object({{"products", Json::ArrayOf(configuration.consumables)}}));
  // The configuration is captured by copy, as Start runs after this call has returned and the
  // caller's object may be gone.
  sandbox.Later([this, configuration] { Start(configuration); });
}

void SandboxStore::Start(const StoreConfiguration& configuration) {
  if (!Settings()["starts"].AsBool()) {
    listener->OnInitializeFailed("PurchasingUnavailable");
    return;
  }
  for (const std::string& id : configuration.consumables) {
    const Json& price = Settings()["prices"][id];
    // A product without a text price is not put on sale, and FindProduct then answers null for it.
    if (!price.IsText()) continue;
    products.push_back(
        {id, true, price.AsText(), Settings()["symbol"].AsText() + price.AsText(), Settings()["currency"].AsText()});
  }
  listener->OnInitialized(*this, *this);

  const Json pending = sandbox.LoadState(kService)["pending"];
  if (!pending.IsObject()) return;
  // Pending entries map a transaction to its product, the reverse of the order of Purchase's
  // fields, hence the swap.
  for (const auto& [transaction, product] : pending.members()) Deliver({product.AsText(), transaction});
}

const Product* SandboxStore::FindProduct(const std::string& storeSpecificId) const {
  const auto product = std::ranges::find(products, storeSpecificId, &Product::storeSpecificId);
  // The pointer leads into the vector, which grows only in Start.
  return product == products.end() ? nullptr : &*product;
}

void SandboxStore::InitiatePurchase(const Product& product) {
  sandbox.Record(kService, "purchase", Json::Object({{"product", product.storeSpecificId}}));
  Card card{.title = "Store",
            .text = fmt::format("Buy {} for {}?\nThis is a test: no money moves.", product.storeSpecificId,
                                product.localizedPriceString),
            .choices = {"Buy", "Decline", "Cancel"}};
  sandbox.Ask(kService, std::move(card), [this, product](Outcome outcome) {
    if (outcome == Outcome::Cancel) {
      Refuse(product, StoreListener::kUserCancelled);
    } else if (outcome == Outcome::Failure || !sandbox.online) {
      // Being offline when the answer arrives counts as a decline, even if the player chose to
      // buy.
      Refuse(product, "PaymentDeclined");
    } else {
      Charge(product);
    }
  });
}

void SandboxStore::Refuse(const Product& product, const std::string& reason) {
  sandbox.Record(kService, "refused", Json::Object({{"product", product.storeSpecificId}, {"reason", reason}}));
  listener->OnPurchaseFailed(product, reason);
}

void SandboxStore::Charge(const Product& product) {
  Json state = sandbox.LoadState(kService);
  const int number = std::as_const(state)["sold"].IntOr(0) + 1;
  // With the time in it, an id is not used again when the sandbox has been wiped and the profile kept.
  const Purchase purchase{product.storeSpecificId, fmt::format("{:.0f}-{}", Service<Clock>().UtcSeconds(), number)};
  state.Set("sold", number);
  state.Edit("pending").Set(purchase.transactionId, purchase.storeSpecificId);
  // Saved before delivery, so that a game closed between the two still finds the purchase under
  // "pending" when it starts again.
  sandbox.SaveState(kService, state);
  sandbox.Record(kService, "charged", Describe(purchase));
  Deliver(purchase);
}

void SandboxStore::Deliver(const Purchase& purchase) {
  sandbox.Later(
      [this, purchase] {
        sandbox.Record(kService, "delivered", Describe(purchase));
        // On another answer the purchase stays pending until the listener confirms it through the
        // controller, or the next start delivers it again.
        if (listener->ProcessPurchase(purchase) == PurchaseProcessing::Complete) ConfirmPendingPurchase(purchase);
      },
      StepTicks());
}

void SandboxStore::ConfirmPendingPurchase(const Purchase& purchase) {
  sandbox.Later(
      [this, purchase] {
        // The state is read inside the delayed step, since another purchase may have been charged
        // during the wait and an older copy would overwrite it.
        Json state = sandbox.LoadState(kService);
        if (state.Has("pending")) state.Edit("pending").Erase(purchase.transactionId);
        sandbox.SaveState(kService, state);
        sandbox.Record(kService, "completed", Describe(purchase));
      },
      StepTicks());
}
