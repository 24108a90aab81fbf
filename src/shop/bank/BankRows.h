#pragma once

#include "engine/scene/Node.h"

class Label;
class Sprite;
struct BankLibItem;

// What one row of the bank says.
struct WindowBankItem {
  int amount = 0;
  std::string price;
  std::string identifier;
  int libID = 0;
};

// A row of the bank.
class BankItemController : public Component {
public:
  static constexpr char kTemplate[] = "Windows/WindowBank/WindowBankItem";

  // The coins that the pack's price would buy at the base pack's rate, with both prices rounded.
  static int ComparisonAmount(const BankLibItem& pack, const BankLibItem& base);

  void Fields(FieldList& fields) override;
  void Load(int coins, const std::string& priceText, const std::string& storeId, int packId);

  int amount = 0, libID = 0;
  std::string price, identifier;

private:
  void LoadIcon();
  void LoadDiscount();

  Ref<Label> priceLabel, ammount;
  Ref<Label> hackAmmount;  // The comparison, crossed out.
  Ref<Sprite> icon;
};

// A plainer row, which picks its icon by the store's identifier from the setting "bankRowIcons".
class WindowBankItemController : public Component {
public:
  void Fields(FieldList& fields) override;
  void Initialize(const WindowBankItem& item);

  std::string identifier;

private:
  Ref<Sprite> icon;
  Ref<Label> labelAmmount, labelPrice;
};

// Marks the bank's sign-in entry.
class WindowBankAuthItem : public Component {};
