/*
 * Fills the rows of the bank with coins, price and icon. The fuller row chooses its icon by pack
 * id and compares the pack with the smallest one from BankLibrary; the plainer row chooses its
 * icon by the store identifier. BankLibrary must exist before the fuller row is loaded.
 */
#include "shop/bank/BankRows.h"

#include <cmath>

#include "base/Lists.h"
#include "base/Service.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "platform/Environment.h"
#include "shop/store/BankLibrary.h"

REGISTER_COMPONENT(BankItemController);
REGISTER_COMPONENT(WindowBankItemController);
REGISTER_COMPONENT(WindowBankAuthItem);

// With a base of 100 coins at 49.99 and a pack at 99.99, the prices round to 50 and 100, and the
// result is 100 * 100 / 50 = 200. The division drops any fraction. A base price that rounds to 0
// gives 0 instead of dividing by it.
int BankItemController::ComparisonAmount(const BankLibItem& pack, const BankLibItem& base) {
  const long basePrice = std::lrint(base.price);
  return basePrice == 0 ? 0 : static_cast<int>(base.amount * std::lrint(pack.price) / basePrice);
}

void BankItemController::Fields(FieldList& fields) {
  fields("priceLabel", priceLabel)("ammount", ammount)("hackAmmount", hackAmmount)("icon", icon);
}

void BankItemController::Load(int coins, const std::string& priceText, const std::string& storeId, int packId) {
  amount = coins;
  price = priceText;
  identifier = storeId;
  // The id and the amount must be stored before the two calls below, which read them from the
  // members.
  libID = packId;
  priceLabel->SetText(price);
  ammount->SetText(std::to_string(amount));
  LoadIcon();
  LoadDiscount();
}

void BankItemController::LoadIcon() {
  static constexpr const char* kIcons[] = {"ico_bank_02_102x102", "ico_bank_03_102x102", "ico_bank_04_102x102",
                                           "ico_bank_05_102x102", "ico_bank_06_102x102"};
  const int rank = libID - BankLibrary::ID_MINIMAL;
  // There are five icons, for ranks 0 to 4. A pack outside that range keeps the sprite that the
  // row already has.
  if (rank >= 0 && rank < Count(kIcons)) icon->SetSprite(kIcons[rank]);
}

void BankItemController::LoadDiscount() {
  const PackPtr base = BankLibrary::instance->GetMinimal(), pack = BankLibrary::instance->GetItem(libID);
  // If either pack is unknown, the comparison falls back to the amount itself, which hides the
  // label on the next line.
  const int comparison = base && pack ? ComparisonAmount(*pack, *base) : amount;
  hackAmmount->node().SetActive(comparison != amount);
  hackAmmount->SetText(std::to_string(comparison));
}

void WindowBankItemController::Fields(FieldList& fields) {
  fields("icon", icon)("labelAmmount", labelAmmount)("labelPrice", labelPrice);
}

void WindowBankItemController::Initialize(const WindowBankItem& item) {
  // Stored first, because the icon's key is cut from it. Without a dot, rfind gives npos, npos + 1
  // wraps to 0, and the whole identifier serves as the key.
  identifier = item.identifier;
  labelAmmount->SetText(std::to_string(item.amount));
  labelPrice->SetText(item.price);
  // The long form of an identifier has the application's id and a dot in front.
  const Json& sprite = Service<Environment>().Setting("bankRowIcons")[identifier.substr(identifier.rfind('.') + 1)];
  if (sprite.exists()) icon->SetSprite(sprite.AsText());
}
