/*
 * Offers a way to play on after a lost level or against a timer bomb, first for coins or an
 * advert, then through a friend. The first window prices a boost, takes the payment and either
 * runs the opener's action or applies the boost to the level. Closing it leads to the friend
 * window when the level has had no such help yet and the network allows it, otherwise to the fail
 * window. The friend window draws candidates until one request succeeds, the player cancels or the
 * lists run dry. Both windows share the level's boostAsked flag, and prices climb through a count
 * kept per boost across windows.
 */
#include "levelscene/windows/ExtraMovesWindows.h"

#include <charconv>

#include "app/catalogs/Controls.h"
#include "app/diagnostics/DebugLogger.h"
#include "app/native/DeviceInfo.h"
#include "app/native/NetworkChecker.h"
#include "app/settings/SettingsManager.h"
#include "app/texts/LocaleManager.h"
#include "app/util/QVExtension.h"
#include "base/Log.h"
#include "board/PlayPanel.h"
#include "engine/EngineRandom.h"
#include "engine/input/Collider.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "levelscene/LevelScene.h"
#include "player/UserData.h"
#include "player/analytics/LogTable.h"
#include "shop/adverts/AdvertisementManager.h"
#include "shop/currency/CurrencyLibrary.h"
#include "shop/currency/Price.h"
#include "shop/marketing/FacebookEventManager.h"
#include "social/ViralityLibrary.h"
#include "social/platforms/PlatformCurrent.h"
#include "ui/windows/Alerts.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(AdditionalMovesWindowController);
REGISTER_COMPONENT(FreeMovesWindowController);

namespace {

// Takes the test as a pointer to member, so one loop serves each kind of boost. Catalog order
// decides between several matches, and the answer is null when nothing matches, which callers have
// to handle.
BoostPtr FirstBoost(bool (BoostLibItem::*test)() const) {
  for (const BoostPtr& boost : BoostLibrary::instance->items) {
    if (((*boost).*test)()) return boost;
  }
  return nullptr;
}

// Play goes on after more moves were granted.
void ResumePlay() {
  // Without a board there is nothing to resume. The flag is lowered before ResumeGame, so the
  // resumed game already sees that this is no longer the primary loop.
  if (!PlayPanel::instance) return;
  PlayPanel::instance->isPrimaryPlayLoop = false;
  PlayPanel::instance->ResumeGame();
}

}  // namespace

// ---- The extra-moves offer

// Moves would not help against the clock: they would leave no time to play them in.
BoostPtr AdditionalMovesWindowController::MorePlayBoost(const LevelData& level) {
  // Can be null: the coin offer treats that as an error, while the friend window turns a request
  // for help into a refusal.
  return FirstBoost(level.levelLib->restriction.isTurnType() ? &BoostLibItem::isAdditionalTurnsAfterLose
                                                             : &BoostLibItem::isTimerSkip);
}

void AdditionalMovesWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("closeBtn", closeBtn)("advBtn", advBtn)("buyBtn", buyBtn)("buyIconMoves", buyIconMoves);
  fields("buyLabel", buyLabel)("buyCountLabel", buyCountLabel)("title", title)("description", description);
}

// Works in a fixed order: the advert choice, the level and isTurn must be settled before
// LoadMarketItem, which reads the first two and fills in a missing boost. OnFirstFrame later
// relies on the same advert choice to pick the button.
void AdditionalMovesWindowController::Load(LevelData& level, BoostPtr boost, Action continuation) {
  hasMediator = AdvertisementManager::Instance().CheckReadyFlag();
  // An advert pays only if one is ready now and none was marked as shown on this level. The choice
  // is made once here and also decides the amount granted in OnReward.
  useAdvBoostReward = hasMediator && !LevelScene::IsAdvShowedOnLevel();
  isCenter = true;
  boostItem = std::move(boost);
  action = std::move(continuation);
  levelData = &level;
  // Has to be read before LoadMarketItem replaces a null boost. True means a lost level, including
  // one against the clock; false means that the opener handed over a boost of its own, the timer
  // bomb case.
  isTurn = boostItem == nullptr;
  if (!isTurn && buyIconMoves) {
    buyIconMoves->Child("Bomb").SetActive(true);
    buyIconMoves->Child("Turn").SetActive(false);
  }
  LoadMarketItem();
  title->SetText(TextOf(isTurn ? "window-additional-moves-title" : "window-additional-timer-bomb-title"));
  description->SetText(TextOf(isTurn ? "window-additional-moves-desc" : "window-additional-timer-bomb-desc"));
  // Opening is put off by two frames, so Load returns first and the texts and price are in place
  // when the window appears.
  Run([this]() -> Task {
    co_await NextFrame(2);
    Open(true);
  });
}

// The price grows with each offer already taken and is then raised to minPrice if it falls below.
// With a base of 10, a step of 5 and two offers taken it is 10 + 5 * 2 = 20; a minPrice of 25
// would make it 25.
void AdditionalMovesWindowController::LoadMarketItem() {
  if (!boostItem) boostItem = MorePlayBoost(*levelData);
  if (!boostItem) throw Error("The boost catalog has no extra moves to sell");
  // Must run before the price is worked out, as it makes sure that the count for this boost exists
  // and belongs to this level.
  NewBoost();
  const int price = boostItem->price.count() + boostItem->priceProgress * countBoostApply[boostItem->id];
  marketItemPrice = std::max(price, boostItem->minPrice);
  buyLabel->SetText(std::to_string(marketItemPrice));
  buyCountLabel->SetText("+" +
                         std::to_string(useAdvBoostReward ? AFTER_INVITE_BOOSTS_COUNT : boostItem->effectCounter));
}

void AdditionalMovesWindowController::NewBoost() {
  // The level is recognised by its address. Another level, or the null left by ResetPrices, throws
  // away the counts of all boosts; the same level keeps them, and try_emplace adds a zero only for
  // a boost not yet counted.
  if (pricedLevel != levelData.get()) {
    pricedLevel = levelData.get();
    countBoostApply = {{boostItem->id, 0}};
  } else {
    countBoostApply.try_emplace(boostItem->id, 0);
  }
}

void AdditionalMovesWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  closeBtn->Get<Collider>().onPress.Add(this, &AdditionalMovesWindowController::OnCloseClick);
  advBtn->Get<Collider>().onPress.Add(this, &AdditionalMovesWindowController::OnVideoClick);
  buyBtn->Get<Collider>().onPress.Add(this, &AdditionalMovesWindowController::OnBuyClick);
  // One way to pay: the advert whenever it can, coins otherwise.
  (useAdvBoostReward ? buyBtn : advBtn)->SetActive(false);
}

// Declining does not end the attempt at once. A friend may still be asked if nobody was asked on
// this level, the device is online, the settings are synchronized and the platform is not "fb";
// the mode and the action travel on to that window.
void AdditionalMovesWindowController::OnCloseClick(bool isPressed) {
  if (!isPressed) return;
  Close(false);
  const Ref<LevelData> current = LevelScene::levelData();
  // The scene's level is preferred to the one given to Load, since the two may be different
  // objects. CallBackFriendInvite marks both for the same reason.
  const bool asked = current ? current->boostAsked : levelData->boostAsked;
  if (!asked && DeviceInfo::IsNetworkAvailable() && SettingsManager::IsSynchronized() &&
      PlatformCurrent::GetName() != "fb") {
    WindowsManager::instance->ShowFreeMoves(levelData.get(), isTurn, action);
  } else {
    WindowsManager::instance->ShowLevelFail(levelData.get());
  }
}

void AdditionalMovesWindowController::OnBuyClick(bool isPressed) {
  if (!isPressed) return;
  Price price;
  price.SetManual(CurrencyLibrary::kCoinName, marketItemPrice);
  UserData& user = UserData::instance();
  // Too few coins opens the bank and leaves this window as it is, with nothing logged or taken, so
  // the player can come back and buy at the same price.
  if (!user.money.TestCovers(price)) return WindowsManager::instance->ShowBank();
  const char* type = LogTable::TransactionType::BOOST;
  LogTable::AddTransactionBuy(levelData->levelLib->id, type, boostItem->id, marketItemPrice);
  FacebookEventManager::LogMoneySpent(type, boostItem->id, static_cast<float>(marketItemPrice));
  user.money.SubtractMoney(price);
  OnReward();
}

void AdditionalMovesWindowController::OnVideoClick(bool isPressed) {
  DebugLogger::StepTracking("Level",
                            fmt::format("OnVideoClick btn {} press {}", advBtn->name, isPressed ? "True" : "False"));
  if (!isPressed) return;
  if (!hasMediator) return Log::Info("No advert is ready for extra moves");
  NetworkChecker::CheckConnection([this] {
    // Marked before the advert starts, so a later Load that still sees the mark offers coins
    // instead, even if this advert fails.
    LevelScene::SetIsAdvShowedOnLevel(true);
    AdvertisementManager& adverts = AdvertisementManager::Instance();
    // Both callbacks are set before the advert is shown, so its outcome has somewhere to go. A
    // failure only shows an alert and leaves the offer open.
    adverts.OnReward = Bind(this, &AdditionalMovesWindowController::OnReward);
    adverts.OnFiled = Bind(this, &AdditionalMovesWindowController::VideoFiled);
    adverts.ShowAdvertisement();
  });
}

// The common end of both ways to pay. An advert raises the count just as a purchase does, so the
// next coin price on this level is higher after either.
void AdditionalMovesWindowController::OnReward() {
  // An advert that ends while the window closes pays nothing more.
  if (IsClosing()) return;
  levelData->useTurns = true;
  if (const auto taken = countBoostApply.find(boostItem->id); taken != countBoostApply.end()) ++taken->second;
  // The opener's action replaces the direct grant, so the boost is applied to the level here only
  // when there is no action. The amount matches the one on the label: 3 for an advert, the boost's
  // own effectCounter for coins.
  if (action) {
    Call(action);
  } else {
    levelData->ApplyRestrictionBoost(*boostItem,
                                     useAdvBoostReward ? AFTER_INVITE_BOOSTS_COUNT : boostItem->effectCounter);
  }
  Close(false);
  ResumePlay();
}

void AdditionalMovesWindowController::VideoFiled() { Alerts::Show("error-orvex-ads-title", "error-orvex-ads"); }

void AdditionalMovesWindowController::OnClosed() {
  WindowController::OnClosed();
  // Raised only when the window has closed, so another offer is not let in while this one is still
  // going away.
  WindowsManager::instance->canShowAdditionalMovesWindow = true;
}

// ---- Asking a friend for moves

void FreeMovesWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("titleLabel", titleLabel)("textLabel", textLabel)("cancelButton", cancelButton)("askButton", askButton);
}

// The mode, level and action must be in place before OnFirstFrame, which chooses the boost and the
// texts by them.
void FreeMovesWindowController::Load(LevelData& levelData, bool isTurn, Action action) {
  _levelData = &levelData;
  Open(true);
  _isTurn = isTurn;
  _action = std::move(action);
}

void FreeMovesWindowController::OnFirstFrame() {
  isCenter = true;
  LoadMarketItem();
  // May be null when the catalog has no message of this type; OnAskClick checks for that before it
  // is used.
  _virLibItem = ViralityLibrary::instance->GetByType(ViralityLibrary::TYPE_FRIEND_TURNS);
  WindowController::OnFirstFrame();
  if (_isTurn) {
    titleLabel->SetText(TextOf("windows.addTurns.title"));
    textLabel->SetText(
        LocaleManager::instance().GetItem("windows.addTurns.description", "{n}", AFTER_INVITE_BOOSTS_COUNT));
  } else {
    titleLabel->SetText(TextOf("window-additional-timer-bomb-title"));
    textLabel->SetText(TextOf("window-free-timer-bomb"));
  }
  cancelButton->Get<Collider>().onClick.Add(this, &FreeMovesWindowController::OnCancelClick);
  askButton->Get<Collider>().onClick.Add(this, &FreeMovesWindowController::OnAskClick);
}

void FreeMovesWindowController::LoadMarketItem() {
  _boostItem = _isTurn ? AdditionalMovesWindowController::MorePlayBoost(*_levelData)
                       : FirstBoost(&BoostLibItem::isAddTurnAfterLoseBomb);
}

void FreeMovesWindowController::OnCancelClick() {
  Close(false);
  WindowsManager::instance->ShowLevelFail(_levelData.get());
}

// Clears every obstacle before the loading cover goes up. The limit is reached at equality: with a
// limit of 5, a player who has sent 5 requests is stopped.
void FreeMovesWindowController::OnAskClick() {
  // Without a boost to give there is nothing to ask for: the player moves on to the result.
  if (_isTurn && !_boostItem) return OnCancelClick();
  // Without a message to send nobody can be asked, as when there is no friend to ask.
  if (!_virLibItem) return Alerts::Show("window-error-title", "free-moves-not-friends-desc");
  if (UserData::instance().sendRequestCount >= Controls::instance->sendRequestLimit) {
    return Alerts::Show("daily-virality-limited-title", "daily-virality-limited-desc");
  }
  WindowsManager::instance->ShowLoadingFor(*this);
  // Each press starts a new search: first the platform's list of people to invite, then, through
  // GetFriends, one load of the friends list.
  _isGetFriends = false;
  _inviteFriend = true;
  PlatformCurrent::GetFriendsInvite(Bind(this, &FreeMovesWindowController::FriendsInvite));
}

std::string FreeMovesWindowController::DrawFriendToAsk(Json::Items& friends) {
  const std::string network = PlatformCurrent::GetName();
  while (!friends.empty()) {
    const int index = EngineRandom::Range(0, static_cast<int>(friends.size()));
    // Copied out, because the erase on the next line would leave a reference into the list
    // pointing at another entry or past the end.
    const Json entry = friends[index];
    friends.erase(friends.begin() + index);
    const std::string id = entry.Path(network == "ok" ? "uid" : "id").TextOr("");
    const std::string name = entry.Path("first_name").TextOr("") + " " + entry.Path("last_name").TextOr("");
    // On "fb" the record of past requests is looked up by full name, elsewhere by id, but the id
    // is what is returned. Entries without an id are dropped.
    if (!id.empty() && !IsNotificationFriend(network == "fb" ? name : id)) return id;
  }
  return "";
}

void FreeMovesWindowController::AskFriends(const std::string& message, const SocialIds& friendIds, bool invite,
                                           ResponsesCallback answered) {
  if (PlatformCurrent::GetName() == "ok" && !invite) {
    return PlatformCurrent::Notification(message, friendIds, std::move(answered));
  }
  PlatformCurrent::Invite(message, friendIds, std::move(answered));
}

// One round of the search, entered with a fresh list or, after a failed request, with what is left
// of the last one. When no candidate remains it switches from inviting to asking friends and loads
// them; if that list runs out too, LoadFriendsOnce ends the search with an alert.
void FreeMovesWindowController::FriendsInvite(const Json::Items& friends) {
  _friends = friends;
  if (const std::string id = DrawFriendToAsk(_friends); !id.empty()) {
    // Kept until the answer comes, as CallBackFriendInvite takes the friend's id from here.
    _pids = {id};
    return AskFriends(_virLibItem->wallMessage(), _pids, _inviteFriend,
                      Bind(this, &FreeMovesWindowController::CallBackFriendInvite));
  }
  _inviteFriend = false;
  GetFriends();
}

void FreeMovesWindowController::LoadFriendsOnce(bool& loaded, FriendsCallback then) {
  // The caller owns the flag, which limits a search to one load and so stops FriendsInvite and
  // GetFriends from calling each other without end. The loading cover comes off before the alert.
  if (loaded) {
    WindowsManager::instance->HideLoading(true);
    return Alerts::Show("window-error-title", "free-moves-not-friends-desc");
  }
  loaded = true;
  PlatformCurrent::GetFriends(std::move(then));
}

void FreeMovesWindowController::GetFriends() {
  LoadFriendsOnce(_isGetFriends, Bind(this, &FreeMovesWindowController::FriendsInvite));
}

bool FreeMovesWindowController::IsNotificationFriend(const std::string& key) {
  const auto* asked = UserData::instance().friendsRequestLife.ContainsKey(key);
  if (!asked) return false;
  int when = 0;
  const std::string& text = asked->Value;
  // A stored time that cannot be read counts as long ago.
  if (std::from_chars(text.data(), text.data() + text.size(), when).ec != std::errc()) return false;
  // The limit itself still counts as recent. Asked at 1000 with a lifetime of 600, a friend is
  // skipped at 1600 and may be drawn again at 1601.
  return QVExtension::GetTimestamp() - when <= Controls::instance->viralityLifetime;
}

// Judges the request by its first response alone. A failure moves on to the next friend under the
// same loading cover, a cancel returns to the window, and a success closes it and grants the help.
void FreeMovesWindowController::CallBackFriendInvite(const SocialResponses& responses) {
  // An empty answer is no answer: the player may ask again or decline.
  if (responses.empty()) return WindowsManager::instance->HideLoading(true);
  const std::string friendId = _pids.empty() ? "" : _pids.front();
  UserData& user = UserData::instance();
  switch (responses.front().state) {
    // The friend is recorded even though the request failed. The remaining list is passed as a
    // copy, since FriendsInvite assigns its argument to _friends and then shortens it.
    case SocialResponseState::Fail: user.AddFriendsRequestLife(friendId); return FriendsInvite(Json::Items(_friends));
    case SocialResponseState::Cancel: return WindowsManager::instance->HideLoading(true);
    case SocialResponseState::Success: break;
  }
  WindowsManager::instance->HideLoading(true);
  Close(false);
  if (const Ref<LevelData> current = LevelScene::levelData()) current->boostAsked = true;
  _levelData->boostAsked = true;
  user.AddFriendsRequestLife(friendId);
  if (_isTurn) {
    // OnAskClick has already turned away this mode without a boost, so the pointer is set here.
    // The gift leaves countBoostApply alone, so it does not raise the coin price.
    _levelData->ApplyRestrictionBoost(*_boostItem, AFTER_INVITE_BOOSTS_COUNT);
    ResumePlay();
  } else {
    Call(_action);
  }
  LogTable::AddTransactionVirality(_virLibItem->id, false, user.socialID, friendId, "send");
}
