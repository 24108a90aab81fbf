/*
 * Fills the supersale window and wires its buttons to SupersaleManager and the browser. Show
 * stores the closing action, then sets texts and buttons, and opens the window last. Whether the
 * application is installed is read once on filling, so an installation made meanwhile shows up
 * only when the window is filled again.
 */
#include "shop/offers/WindowSupersaleOfferController.h"

#include "app/texts/LocaleManager.h"
#include "base/Service.h"
#include "base/Text.h"
#include "engine/input/Collider.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "platform/Browser.h"
#include "shop/offers/SupersaleManager.h"

REGISTER_COMPONENT(WindowSupersaleOfferController);

void WindowSupersaleOfferController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("titleLabel", _titleLabel)("descriptionLabel", _descriptionLabel);
  fields("moneyCountOnButtonLabel", _moneyCountOnButtonLabel)("closeButton", _closeButton);
  fields("rewardButton", _rewardButton)("playStoreButton", _playStoreButton)("appStoreButton", _appStoreButton);
}

void WindowSupersaleOfferController::Show(Action onClose) {
  _onClose = std::move(onClose);
  ShowView();
  Open(true);
}

void WindowSupersaleOfferController::ShowView() {
  SupersaleManager& sale = SupersaleManager::Instance();
  const std::string reward = std::to_string(sale.RewardValue);
  const LocaleManager& texts = LocaleManager::instance();
  // With a reward of 50, "Get {count} coins" becomes "Get 50 coins".
  _descriptionLabel->SetText(Text::Replace(texts.GetItem("supersale_conditions_text"), MONEY_TEMPLATE, reward));
  _titleLabel->SetText(Text::Replace(texts.GetItem("supersale_offer_text"), MONEY_TEMPLATE, reward));
  _moneyCountOnButtonLabel->SetText(reward);

  const bool installed = sale.IsAppInstalled();
  if (_playStoreButton) _playStoreButton->SetActive(!installed);
  if (_rewardButton) {
    _rewardButton->SetActive(installed);
    // The captured reference stays valid because the manager is a static object. Repeated clicks
    // do no harm, as GiveReward pays once.
    _rewardButton->Get<Collider>().onClick.Add(this, [&sale] { sale.GiveReward(); });
  }
  for (Node* button : {_playStoreButton, _appStoreButton}) {
    if (button) button->Get<Collider>().onClick.Add(this, [&sale] { Service<Browser>().Open(sale.AppUrl()); });
  }
  // The buttons get the address of the member, not a copy, so `_onClose` has to stay in place for
  // as long as they can be clicked.
  for (Node* button : {_closeButton, _rewardButton, _playStoreButton, _appStoreButton}) CloseOnClick(button, &_onClose);
}
