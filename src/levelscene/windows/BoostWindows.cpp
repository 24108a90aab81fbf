/*
 * Drives two windows through which a player gets a boost during a level. The first sells the boost
 * or gives one for inviting a friend: Load finds the catalog records, binds the buttons, fetches
 * friends if none are at hand and then fills the views. Both ways add the boost to the player, arm
 * it on the board and close the window. The second window only asks for a confirmation and leaves
 * the purchase to its callbacks, while it keeps the layout of the current orientation filled.
 */
#include "levelscene/windows/BoostWindows.h"

#include "app/catalogs/Controls.h"
#include "app/native/DeviceInfo.h"
#include "app/native/NetworkChecker.h"
#include "app/settings/SettingsManager.h"
#include "base/Log.h"
#include "base/Text.h"
#include "board/PlayPanel.h"
#include "engine/input/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "levelscene/LevelScene.h"
#include "levelscene/boosts/BoostItemController.h"
#include "levelscene/boosts/BoostsPanelController.h"
#include "player/UserData.h"
#include "player/analytics/LogTable.h"
#include "shop/currency/CurrencyLibrary.h"
#include "shop/market/MarketLibrary.h"
#include "shop/marketing/FacebookEventManager.h"
#include "social/ViralityLibrary.h"
#include "social/friends/FriendsManager.h"
#include "social/platforms/PlatformCurrent.h"
#include "ui/windows/Alerts.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(AskBoostWindowView);
REGISTER_COMPONENT(AskBoostWindowController);
REGISTER_COMPONENT(LevelBuyBoostWindow);
REGISTER_COMPONENT(LevelBuyBoostController);

namespace {

constexpr const char* kAskBoostTemplate = "Windows/Level/WindowAskBoost";
constexpr const char* kBuyBoostTemplate = "Windows/Level/WindowLevelBuyBoost";

void UnselectBoosts() {
  // A scene without a bar has nothing to unselect.
  if (const auto bar = Scene::Find<BoostsPanelController>()) bar->UnactiveAll();
}

}  // namespace

// ---- The ask-boost window

void AskBoostWindowView::Fields(FieldList& fields) {
  fields("buyPanel", buyPanel.panelObject)("buyButton", buyPanel.buttonObject)("buyLabel", buyPanel.buttonLabel);
  askPanel.Fields(fields);
  fields("closeBtn", closeBtn)("boostDescription", boostDescription)("boostIcon", boostIcon);
  fields("boostTitle", boostTitle)("boostCount", boostCount);
}

void AskBoostWindowView::LoadBoostInfo(const BoostLibItem& boostLibItem, const MarketLibItem& marketLib) {
  boostDescription->SetText(TextOf(boostLibItem.description));
  boostTitle->SetText(TextOf(boostLibItem.title));
  boostIcon->SetSprite(boostLibItem.getSpriteName());
  int count = 0;
  // The amounts of all boosts in the offer are added up, whatever their ids: drops of 3 and 2 show
  // 5.
  for (const BoostDropItem& item : marketLib.drops.GetBoostItems()) count += item.count;
  boostCount->SetText(std::to_string(count));
}

void AskBoostWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("view", view);
}

bool AskBoostWindowController::Load(BoostItemController& boost) {
  boostItem = &boost;
  level = LevelScene::levelData();
  // A failure ends here, before a button is bound or a view is filled.
  if (!boost.boostData() || !LoadLibs(boost.boostData()->id)) return false;
  // The buttons are bound now, before anything waits: the boosts tutorial replaces the buy handler as soon as the
  // window is there, and a later binding would undo that.
  SetButtons();
  if (level && level->HasFriendsForInvite()) {
    LoadViews();
  } else {
    WindowsManager::instance->ShowLoadingFor(*this);
    // The views stay unfilled under the loading overlay until the friends arrive and
    // LoadAppearence runs.
    FriendsManager::Get(true, Bind(this, &AskBoostWindowController::LoadAppearence));
  }
  return true;
}

bool AskBoostWindowController::LoadLibs(int boostId) {
  boostLib = BoostLibrary::instance->GetItem(boostId);
  marketLib = MarketLibrary::instance->GetItemByBoostIncludingMarketAction(boostId);
  // Both records are needed, because the views and the buttons use them later without another
  // check.
  return boostLib && marketLib;
}

void AskBoostWindowController::LoadAppearence() {
  // With the friends fetched, the level's list is filled and one of them is picked before the ask
  // panel is loaded.
  if (level && !level->HasFriendsForInvite()) {
    level->LoadFrendsForInvite();
    level->TryLoadRandomFriendForInvite();
  }
  LoadViews();
  // The overlay goes last, so that the player does not see the window half filled.
  WindowsManager::instance->HideLoading(true);
}

void AskBoostWindowController::LoadViews() {
  view->LoadBoostInfo(*boostLib, *marketLib);
  view->BuyPanel().Load(std::to_string(marketLib->price.count()));
  view->AskPanel().TryLoad();
  // Without a friend to ask the frame is shorter, and the window is centred on what is left.
  const WindowSocialPanelView& ask = view->AskPanel();
  if (ask.panelObject && !ask.panelObject->IsActive() && ask.background) {
    // The node is found by name under the background's parent and takes over the background's
    // height. Reposition has to follow, since it works with the new size.
    if (const Ref<Node> margin = ask.background->node().parent()->FindChild("Margin"))
      margin->Get<Widget>().size.y = ask.background->size.y;
    Reposition();
  }
}

void AskBoostWindowController::SetButtons() {
  view->CloseBtn()->Get<Collider>().onClick.Add(this, &AskBoostWindowController::OnCloseClick);
  view->BuyPanel().ButtonObject()->Get<Collider>().onClick.Add(this, &AskBoostWindowController::OnBuyClick);
  // The layout may lack an ask button, whereas the close and buy buttons are required.
  if (const Ref<Node> ask = view->AskPanel().ButtonObject())
    ask->Get<Collider>().onClick.Add(this, &AskBoostWindowController::OnAskClick);
}

void AskBoostWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  // The window opens itself, as ShowAskBoost only creates and loads it.
  Open(true);
}

void AskBoostWindowController::ArmBoost() {
  // Hands the boost's button to the board as a click. Both callers first add the boost to the
  // player, so that it is there to be used.
  if (PlayPanel::instance && boostItem) PlayPanel::instance->OnBoostClick(boostItem.get());
}

void AskBoostWindowController::OnBuyClick() {
  UserData& user = UserData::instance();
  const Price& price = marketLib->price;
  // The balance is tested before anything changes, so a purchase that the player cannot afford
  // takes no money and gives no drops.
  if (user.money.TestCovers(price)) {
    user.money.SubtractMoney(price);
    user.ApplyDrops(marketLib->drops);
    FacebookEventManager::LogMoneySpent(LogTable::TransactionType::BOOST, boostLib->id,
                                        static_cast<float>(price.count()));
    // The price is added to what this level has already cost: 30 spent before and a price of 20
    // make 50.
    LevelScene::SetLevelSpent(LevelScene::LevelSpent() + price.count());
    ArmBoost();
    Close(false);
  } else if (DeviceInfo::IsNetworkAvailable()) {
    // This window is not closed when the money falls short, so the player can try the purchase
    // again after the bank.
    WindowsManager::instance->ShowBank();
  } else {
    Alerts::ShowNoInternet();
  }
}

void AskBoostWindowController::OnAskClick() {
  // The checks run in order: connection, synchronized account, limit of requests, friends. The
  // first that fails ends the attempt with its own window, except that missing friends are fetched
  // first.
  NetworkChecker::CheckConnection(Bind(this, [this] {
    if (!SettingsManager::IsSynchronized()) {
      OnCloseClick();
      // The callback gets only this number and not the window, which has been closed by the time
      // the player answers. Without a level it is 0.
      const int dot = level ? level->levelLib->dotID : 0;
      WindowsManager::instance->ShowAuth3(
          [dot](bool, const std::string&) { LevelScene::OnLevelReauthorizeLogic(dot); });
      return;
    }
    // A count equal to the limit is already refused: with a limit of 20, the player who has sent
    // 20 gets the alert.
    if (UserData::instance().sendRequestCount >= Controls::instance->sendRequestLimit) {
      return Alerts::Show("daily-virality-limited-title", "daily-virality-limited-desc");
    }
    if (level && level->HasFriendsForInvite()) return TryLoadInviteFriend();
    WindowsManager::instance->ShowLoadingFor(*this);
    FriendsManager::Get(true, Bind(this, &AskBoostWindowController::TryLoadInviteFriend));
  }));
}

void AskBoostWindowController::TryLoadInviteFriend() {
  // The list may still be empty after a fetch, so it is filled here and tested again below before
  // the alert about missing friends.
  if (level && !level->HasFriendsForInvite()) {
    level->LoadFrendsForInvite();
    level->TryLoadRandomFriendForInvite();
  }
  // The overlay of the fetch has to go before InviteFriend puts up its own, or this call would
  // take down the new one.
  WindowsManager::instance->HideLoading(true);
  if (level && level->HasFriendsForInvite()) return InviteFriend();
  Alerts::Show("no-friends-alert-title", "no-friends-alert-description");
}

void AskBoostWindowController::InviteFriend() {
  const ViralityPtr message = ViralityLibrary::instance->GetByType(ViralityLibrary::TYPE_INVITE);
  if (!message) return Log::Warning("There is no invitation to send");
  // A window filled offline has friends but no pick among them.
  if (!level->friendForInvite) level->TryLoadRandomFriendForInvite();
  if (!level->friendForInvite) return Alerts::Show("no-friends-alert-title", "no-friends-alert-description");
  // This overlay stays up until OnInviteAnswer, where each path hides it.
  WindowsManager::instance->ShowLoadingFor(*this);
  PlatformCurrent::Invite(message->wallMessage(), {level->friendForInvite->SocialId()},
                          Bind(this, &AskBoostWindowController::OnInviteAnswer));
}

void AskBoostWindowController::OnInviteAnswer(const SocialResponses& responses) {
  WindowsManager& windows = *WindowsManager::instance;
  // No answer at all is taken as a cancel, so that the overlay does not stay for good.
  if (!level || responses.empty() || responses.front().state == SocialResponseState::Cancel) {
    return windows.HideLoading(true);
  }
  // The friend is kept here because RemoveCurrentFriendForInvite comes before the last use, in the
  // log entry.
  const auto invited = level->friendForInvite;
  if (responses.front().state == SocialResponseState::Fail) {
    const std::string name = invited ? invited->FirstName() + " " + invited->LastName() : "";
    windows.ShowAlert(TextOf("invite-alert-title"),
                      Text::Replace(TextOf("friend-disabled-notifications-description"), "{friend_name}", name));
    // A friend who cannot be reached is dropped and the ask panel is loaded again. No boost is
    // given, and the window stays open.
    level->RemoveCurrentFriendForInvite();
    view->AskPanel().TryLoad();
    return windows.HideLoading(true);
  }
  // Any state other than cancel and fail counts as sent.
  UserData& user = UserData::instance();
  level->RemoveCurrentFriendForInvite();
  level->boostAsked = true;
  // An invitation gives one boost, however many the offer on the same window sells. It is added
  // before ArmBoost, as in a purchase.
  user.AddBoost(boostLib->id, 1);
  ArmBoost();
  // The message serves only the log from here on: if it cannot be found, the entry gets the id 0
  // and the boost is still given.
  const ViralityPtr message = ViralityLibrary::instance->GetByType(ViralityLibrary::TYPE_INVITE);
  LogTable::AddTransactionVirality(message ? message->id : 0, false, user.socialID, invited ? invited->SocialId() : "",
                                   "send");
  windows.HideLoading(true);
  Close(false);
}

// The back button must also unselect the boost, so it takes the same path as the close button.
void AskBoostWindowController::CloseViaBackButton(bool) { OnCloseClick(); }

void AskBoostWindowController::OnCloseClick() {
  // Leaving without a boost releases its button. A purchase or an invitation calls Close directly,
  // which leaves the armed boost selected.
  UnselectBoosts();
  Close(false);
}

void WindowsManager::ShowAskBoost(BoostItemController* boostItem) {
  // A boost that no offer sells gets no window, and its button lets go.
  const int id = boostItem && boostItem->boostData() ? boostItem->boostData()->id : 0;
  // These are the lookups of LoadLibs, made before a window exists, because the answer of Load is
  // not used below.
  if (!boostItem || !BoostLibrary::instance->GetItem(id) ||
      !MarketLibrary::instance->GetItemByBoostIncludingMarketAction(id)) {
    Log::Warning("No offer sells the boost {}", id);
    return UnselectBoosts();
  }
  if (const auto window = Create<AskBoostWindowController>(kAskBoostTemplate)) window->Load(*boostItem);
}

// ---- The confirmation of a purchase

void LevelBuyBoostWindow::Fields(FieldList& fields) {
  fields("title", title)("iconBoost", iconBoost)("desc", desc)("btnBuy", btnBuy)("moneyProfile", moneyProfile);
}

void LevelBuyBoostController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("current", current)("cancelBtn", cancelBtn);
}

void LevelBuyBoostController::Load(int id, Action onConfirm, Action onCancel) {
  boostID = id;
  confirmCallback = std::move(onConfirm);
  cancelCallback = std::move(onCancel);
  orientationCurrent = Screen::orientation();
  const bool portrait = orientationCurrent == ScreenOrientation::Portrait;
  // The layout is chosen before Fill, which writes only to the current one.
  current = portrait ? uiPortrait : uiLandscape;
  if (uiPortrait) uiPortrait->SetActive(portrait);
  if (uiLandscape) uiLandscape->SetActive(!portrait);
  Reposition();
  Fill();
}

void LevelBuyBoostController::Fill() {
  const BoostPtr boost = BoostLibrary::instance->GetItem(boostID);
  // Without a record or a layout the texts stay as they are in the template.
  if (!boost || !current) return;
  LevelBuyBoostWindow& layout = current->Get<LevelBuyBoostWindow>();
  layout.title->SetText(TextOf(boost->title));
  // The sprite is named after the id: boost 7 uses "item_market_7".
  layout.iconBoost->SetSprite("item_market_" + std::to_string(boost->id));
  layout.desc->SetText(TextOf(boost->description));
  layout.btnBuy->Child("Price").Get<Label>().SetText(std::to_string(boost->price.count()));
  layout.moneyProfile->SetText(std::to_string(UserData::instance().money.coins()));
}

void LevelBuyBoostController::OnFirstFrame() {
  showHider = true;
  WindowController::OnFirstFrame();
  if (cancelBtn) cancelBtn->Get<Collider>().onClick.Add(this, &LevelBuyBoostController::OnCancel);
  // The buy buttons of both layouts are bound now, so a turn of the screen needs no new binding.
  // The cancel button is bound once, apart from the layouts.
  for (const Ref<Node>& layout : {uiLandscape, uiPortrait}) {
    if (layout)
      layout->Get<LevelBuyBoostWindow>().btnBuy->Get<Collider>().onClick.Add(this, &LevelBuyBoostController::OnConfirm);
  }
  Open(true);
}

void LevelBuyBoostController::OnFrame() {
  WindowController::OnFrame();
  // After a turn of the screen the base shows the other layout, which is filled here.
  if (current && !current->IsActive() && (uiLandscape || uiPortrait)) {
    // A current layout that is no longer active is the sign of a turn. Filling the new one also
    // reads the player's coins afresh.
    current = uiLandscape && uiLandscape->IsActive() ? uiLandscape : uiPortrait;
    Fill();
  }
}

void LevelBuyBoostController::OnConfirm() {
  // The window takes no money itself: paying is left to this callback, which runs before the
  // window closes.
  if (confirmCallback) Call(confirmCallback);
  Close(false);
}

void LevelBuyBoostController::OnCancel() {
  if (cancelCallback) Call(cancelCallback);
  Close(false);
}

void WindowsManager::ShowWindowBoostBuy(int boostId, Action okCallBack, Action cancelCallBack) {
  // For an unknown boost no window opens, and neither callback is run.
  if (!BoostLibrary::instance->GetItem(boostId)) return Log::Warning("There is no boost {} to buy", boostId);
  CreateAndLoad<LevelBuyBoostController>(kBuyBoostTemplate, boostId, std::move(okCallBack), std::move(cancelCallBack));
}
