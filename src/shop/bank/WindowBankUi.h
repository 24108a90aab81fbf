#pragma once

#include "shop/bank/BankRows.h"

class Grid;

// One of the bank's two layouts.
class WindowBankUi : public Component {
public:
  void Fields(FieldList& fields) override;
  void AddItem(const WindowBankItem& item);

  // Entries for signing in and for a paid video. No control leads to them at present.
  void ShowAuthorizeButton();
  void TryShowAdv() { authBtn->SetActive(false); }
  void OnVideoClick(bool isPressed);

  Ref<Node> closeBtn, authBtn, content;
  Ref<Grid> itemsGrid;
  Ref<Label> moneyCount;
  Action onCloseClickAction, onAuthClickAction;
  std::function<void(Node& row)> onBankItemClickAction;

protected:
  void OnFirstFrame() override;

private:
  void OnCloseClickHandler() { Call(onCloseClickAction); }
  void OnBankItemClickHandler(Node& button) { Call(onBankItemClickAction, button); }
  void OnReward();
  void VideoFiled();
};
