#pragma once

#include "ui/windows/WindowController.h"

class Label;

// Sends the player to the partner application's store page, or pays the reward once it is installed.
class WindowSupersaleOfferController : public WindowController {
public:
  static constexpr char MONEY_TEMPLATE[] = "{count}";

  void Fields(FieldList& fields) override;
  // Fills and opens the window. Its buttons run `onClose`; the back key does not.
  void Show(Action onClose);
  using WindowController::Show;
  void ShowView();

private:
  Ref<Label> _titleLabel, _descriptionLabel, _moneyCountOnButtonLabel;
  Ref<Node> _closeButton, _rewardButton, _playStoreButton, _appStoreButton;  // Each may be missing.
  Action _onClose;
};
