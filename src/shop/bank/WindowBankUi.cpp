/*
 * Builds the pack rows of one bank layout and hands clicks on through the public actions, so
 * purchases are decided elsewhere. Each row's node is named after the pack's identifier, and a
 * click passes that node along, from which the receiver can tell the pack. The video path checks
 * the connection, sets the reward and failure handlers and then asks for the advertisement; a
 * reward goes straight into the profile, which is saved.
 */
#include "shop/bank/WindowBankUi.h"

#include "app/native/NetworkChecker.h"
#include "app/settings/SettingsManager.h"
#include "app/util/QVExtension.h"
#include "app/view/ViewHelpers.h"
#include "engine/input/Collider.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "player/UserData.h"
#include "shop/adverts/AdvertisementManager.h"
#include "ui/windows/Alerts.h"

REGISTER_COMPONENT(WindowBankUi);

void WindowBankUi::Fields(FieldList& fields) {
  fields("closeBtn", closeBtn)("authBtn", authBtn)("itemsGrid", itemsGrid)("moneyCount", moneyCount)("content",
                                                                                                     content);
}

void WindowBankUi::OnFirstFrame() {
  closeBtn->Get<Collider>().onClick.Add(this, &WindowBankUi::OnCloseClickHandler);
  TryShowAdv();
}

void WindowBankUi::AddItem(const WindowBankItem& item) {
  Node& row = TemplateHelper::InstantiatePrefab(BankItemController::kTemplate, &itemsGrid->node());
  row.name = item.identifier;
  row.Get<BankItemController>().Load(item.amount, item.price, item.identifier, item.libID);
  row.Get<Collider>().onClick.Add(this, [this, &row] { OnBankItemClickHandler(row); });
}

void WindowBankUi::ShowAuthorizeButton() {
  // With synchronized settings nothing is touched, so the button keeps the state it had.
  if (content && authBtn && !SettingsManager::IsSynchronized()) authBtn->SetActive(true);
}

void WindowBankUi::OnVideoClick(bool isPressed) {
  if (!isPressed) return;
  NetworkChecker::CheckConnection([this] {
    AdvertisementManager& adverts = AdvertisementManager::Instance();
    // Both handlers are in place before the advertisement is requested, so that an outcome
    // reported at once still finds them.
    adverts.OnReward = Bind(this, &WindowBankUi::OnReward);
    adverts.OnFiled = Bind(this, &WindowBankUi::VideoFiled);
    adverts.ShowAdvertisement(AdvTypes::RewardedVideo);
  });
}

void WindowBankUi::OnReward() {
  UserData& player = UserData::instance();
  const AdvPtr video = AdvertisementManager::Instance().CurrentAdvertisementInfo;
  // With no current advertisement, or one that carries no reward, no drops are applied, yet the
  // time is still stamped and the profile saved.
  const std::optional<Drops> reward = video ? video->Reward : std::nullopt;
  if (reward) player.ApplyDrops(*reward);
  player.advRevardLastTakeTime = QVExtension::GetTimestamp();
  player.Save(true);
  authBtn->SetActive(false);
}

void WindowBankUi::VideoFiled() { Alerts::Show("error-orvex-ads-title", "error-orvex-ads"); }
