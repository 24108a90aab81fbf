/*
 * Drives one row of the mailbox, a friend's gift or request or a zone chest, from its display to
 * its departure. Setters fill the row in; each frame then shows the time left and starts the
 * removal once it runs out. Accepting and declining pass through the connection check, then pay or
 * answer through Mailbox, and end in Remove, which marks the row as leaving and slides it out.
 * That mark is what keeps a row from being processed twice, so the delayed callbacks test it
 * again. Two smaller components give separate buttons the same access to a row.
 */
#include "social/mailbox/MessageController.h"

#include "app/audio/AudioManager.h"
#include "app/catalogs/Controls.h"
#include "app/diagnostics/DebugLogger.h"
#include "app/downloads/DownloadTexture.h"
#include "app/native/NetworkChecker.h"
#include "app/scenes/SceneManager.h"
#include "app/texts/LocaleManager.h"
#include "app/util/QVExtension.h"
#include "base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "map/chests/ChestLibrary.h"
#include "player/UserData.h"
#include "player/server/Requests.h"
#include "shop/currency/CurrencyLibrary.h"
#include "social/mailbox/Mailbox.h"
#include "social/mailbox/MessageUI.h"
#include "ui/windows/Alerts.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(MessageController);
REGISTER_COMPONENT(acceptMessage);
REGISTER_COMPONENT(cancelMessage);

namespace {

constexpr float kSlideTo = -560;
constexpr float kLaidOutWidth = 700;
// Paid once for a chest that holds fortune turns, however many: a chest with 50 coins and 3 turns
// gives 50 + 200 = 250.
constexpr int kFortuneTurnCoins = 200;
constexpr char kPaidSound[] = "buy";
// The heading of the buttons' own confirmation, shown as it stands.
constexpr char kConfirmTitle[] = "Title";

}  // namespace

void MessageController::Fields(FieldList& fields) {
  fields("acceptBtn", acceptBtn)("cancelBtn", cancelBtn)("actionLabel", actionLabel)("userName", userName);
  fields("systemMessage", systemMessage)("presentTime", presentTime)("avatarIcon", avatarIcon);
  fields("avatarIconGO", avatarIconGO)("userMessageGO", userMessageGO)("presentSprite", presentSprite);
  fields("background", background);
}

ViralityPtr MessageController::Template() const { return ViralityLibrary::instance->GetItem(viralityID); }

void MessageController::SetName(const std::string& firstName, const std::string& lastName) {
  // The space is added only between two non-empty parts, so "Ann" and "" give "Ann". With both
  // empty the localized "your friend" label stands in.
  const std::string joined = firstName + (firstName.empty() || lastName.empty() ? "" : " ") + lastName;
  userName->SetText(joined.empty() ? LocaleManager::instance().GetItem("label_your_friend") : joined);
}

void MessageController::SetAvatar(const std::string& avatarUrl) {
  auto& download = avatarIconGO->Get<DownloadTexture>();
  download.SetEnabled(true);
  avatarIconGO->SetActive(false);
  // The address changes while the node is inactive, so the node becomes active again with the new
  // one already in place.
  download.url = avatarUrl;
  avatarIconGO->SetActive(true);
}

void MessageController::SetSystemAvatar(const std::string& sprite) {
  auto& download = avatarIconGO->Get<DownloadTexture>();
  // A disabled download means that the row already shows a system picture. Further calls then
  // change nothing until SetAvatar enables the download again.
  if (!download.enabled()) return;
  download.SetEnabled(false);
  avatarIconGO->Get<Sprite>().SetSprite(sprite);
}

void MessageController::SetSystemMessage(const std::string& message) {
  // The first message stays: a later one is ignored while it is visible, until CheckSystemMessage
  // switches the row back to the friend's view.
  if (systemMessage->node().IsActive()) return;
  userMessageGO->SetActive(false);
  systemMessage->SetText(message);
  systemMessage->node().SetActive(true);
}

void MessageController::CheckSystemMessage() {
  if (!systemMessage->node().IsActive()) return;
  systemMessage->node().SetActive(false);
  userMessageGO->SetActive(true);
}

// Other types leave the sprite as it was.
void MessageController::SetPresentSprite(int type) {
  if (type == ViralityLibrary::TYPE_ASK_LIVES || type == ViralityLibrary::TYPE_GIVE_LIVES) {
    presentSprite->SetSprite("ico_lives_100x100");
  } else if (type == ViralityLibrary::TYPE_ASK_PLATE || type == ViralityLibrary::TYPE_GIVE_PLATE) {
    presentSprite->SetSprite("ico_keys_128x128");
  }
}

void MessageController::SetPresentLabel(const std::string& viralityType) {
  if (viralityType == ACTION_GIVE) actionLabel->SetText(TextOf("requested-by"));
  if (viralityType == ACTION_ASK) actionLabel->SetText(TextOf("sent-by"));
}

void MessageController::SetPresentTime(const std::string& time) { presentTime->SetText(time); }

void MessageController::OpenChest() {
  avatarIcon->SetActive(true);
  avatarIconGO->SetActive(false);
  // Where the network has no chest template the id is 0; if no template is found, the action label
  // is left empty and the name falls back to the friend label.
  const ViralityPtr chest = ViralityLibrary::instance->GetItem(Mailbox::ChestTemplateId());
  actionLabel->SetText(chest ? TextOf(chest->windowSecondaryText) : "");
  const std::string title = chest ? TextOf(chest->viralityTitle) : "";
  userName->SetText(title.empty() ? TextOf("label_your_friend") : title);
  presentSprite->SetSprite("ico_chest_56x56");
  presentTime->node().SetActive(false);
}

// The row is laid out for the landscape width, and shrinks as a whole to a narrower one; its buttons keep their size,
// which is the least that a finger can be sure to hit, and move apart to make room.
void MessageController::SetWidth(float width) {
  if (!background) return;
  const float scale = width / kLaidOutWidth;
  node().SetScale(scale);
  if (!acceptBtn || !cancelBtn) return;
  Node &accept = acceptBtn->node(), &decline = cancelBtn->node();
  // The laid-out places are kept from the first call, because the lines below overwrite the
  // positions. Starting from the moved ones would push the buttons further apart at each resize.
  if (!buttonPlaces) buttonPlaces = {accept.position.y, decline.position.y};
  const float middle = (buttonPlaces->first + buttonPlaces->second) / 2;
  accept.SetScale(1 / scale);
  decline.SetScale(1 / scale);
  // The offset from the middle is divided by the scale that the row will apply to it. At width 350
  // the scale is 0.5: buttons laid out at 40 and -40 move to 80 and -80 and double in size, so
  // after the row's scaling they stand 40 from the middle at full size. The width must be above
  // zero.
  accept.position.y = middle + (buttonPlaces->first - middle) / scale;
  decline.position.y = middle + (buttonPlaces->second - middle) / scale;
}

// Only the creation time counts; the other two arguments are ignored. A message created at 1000
// with a lifetime of 500 expires at 1500.
void MessageController::SetTimeToExpire(int creationTime, int, int) {
  expireTime = creationTime + Controls::instance->viralityLifetime;
}

void MessageController::OnFirstFrame() {
  DebugLogger::StartTracking(DebugLogger::MailZone);
  acceptBtn->onClick.Add(this, &MessageController::OnAccept);
  cancelBtn->onClick.Add(this, &MessageController::OnCancel);
  messageUIScript = Scene::Find<MessageUI>();
}

void MessageController::OnFrame() {
  if (leaving || timeExpired) return;
  const int remaining = expireTime - QVExtension::GetTimestamp();
  // Zero still counts as time left, so a row that expires at 1500 shows its last second then and
  // goes at 1501.
  if (remaining >= 0) return SetPresentTime(QVExtension::SecondsToTime(remaining, true, true, true));
  // Also read by acceptMessage, which asks for the same removal; whichever call comes second does
  // nothing. An expired row sends no answer to the server.
  timeExpired = true;
  Remove();
}

void MessageController::OnAccept() {
  if (leaving) return;
  // Tested before the connection check so that the player gets an explanation. ClickProcess tests
  // the same limit again, but silently, for the paths that don't come through here.
  if (const ViralityPtr gift = Template(); gift && Mailbox::OverLifeLimit(*gift)) {
    return WindowsManager::instance->ShowAlert(TextOf("live-full-alert-title"), TextOf("alert-limit-life"));
  }
  NetworkChecker::CheckConnection(Bind(this, [this] { Accept(); }));
}

// Skips the alert about the daily limit: a gift over it simply stays in the list. The question
// about full lives can still appear.
void MessageController::AvtoAccept() {
  NetworkChecker::CheckConnection(Bind(this, [this] { Accept(); }));
}

void MessageController::OnDestroy() { DebugLogger::FinishTracking(DebugLogger::MailZone); }

void MessageController::Accept() {
  // The connection check may call back after the row has expired or been answered, so the test in
  // OnAccept is not enough.
  if (leaving) return;
  DebugLogger::StepTracking(DebugLogger::MailZone, "Accept");
  const ViralityPtr gift = Template();
  if (!gift) {
    // A chest row off the networks that have chest templates, or a template that went missing.
    if (friend_id == Mailbox::NO_SENDER) return AcceptChest();
    return Remove();
  }
  // Only a gift with lives, offered to a player whose lives are full, needs the question. The row
  // can expire while that question is open, hence the new test inside its callback.
  if (!gift->drops.GetLivesItem() || !UserData::instance().life.isFull()) return ClickProcess(*gift);
  WindowsManager::instance->ShowConfirm(TextOf("live-full-alert-title"), TextOf("gifts-lost-lives"),
                                        Bind(this,
                                             [this, gift] {
                                               if (!leaving) ClickProcess(*gift);
                                             }),
                                        {}, "Confirm");
}

void MessageController::ClickProcess(const ViralityLibItem& gift) {
  DebugLogger::StepTracking(DebugLogger::MailZone, "ClickProcess");
  if (gift.type != ViralityLibrary::TYPE_NONE) {
    // The limit looks at lives already taken, not at the size of this gift: with 9 taken, a gift
    // of any number of lives still passes, and with 10 none does.
    if (Mailbox::OverLifeLimit(gift)) return;
    if (!gift.drops.items().empty()) {
      Mailbox::PayGift(gift, friend_id, notificationID);
      if (const LifeDropItem* lives = gift.drops.GetLivesItem()) UserData::instance().LifesAcceptChange(lives->count);
    }
    // Comes after PayGift, which saves the payment together with the record of the acceptance, so
    // the server hears only of a gift already paid. Recording the id a second time here just sets
    // the same entry. A gift without drops skips the payment and is recorded here for the first
    // time.
    Mailbox::Answer(QVSAPI::RequestVirality::ACTION_ACCEPT, notificationID);
    if (messageUIScript) messageUIScript->DecreaseVirality();
    AudioManager::instance->Play(kPaidSound);
    return Remove();
  }
  // Templates without a type are handled locally: the chest's own template opens the chest, and
  // another one only plays the sound and removes the row.
  if (gift.id == Mailbox::ChestTemplateId()) return AcceptChest();
  AudioManager::instance->Play(kPaidSound);
  Remove();
}

void MessageController::AcceptChest() {
  // For a chest row notificationID holds the chest's id. Text that doesn't start with a number
  // reads as 0.
  const int chestId = std::atoi(notificationID.c_str());
  const int zone = Mailbox::ZoneOfChest(chestId);
  AudioManager::instance->Play(kPaidSound);
  if (zone == 0) return Remove();
  UserData& user = UserData::instance();
  if (!MessageUI::openChest) {
    // Set before the map is shown, so that the id is in place when that scene starts. On this path
    // nothing is paid and the chest isn't marked as opened.
    user.viewChest = chestId;
    return SceneManager::instance->ShowMap(zone);
  }
  if (const auto chest = ChestLibrary::instance->GetItem(chestId)) {
    if (const int coins = chest->drops.GetCurrency2Count()) user.money.AddCount(CurrencyLibrary::kCoinName, coins);
    if (chest->drops.GetFortuneTune() != 0) user.money.AddCount(CurrencyLibrary::kCoinName, kFortuneTurnCoins);
  }
  // Mailbox::AvailableChests skips the ids in this list, so the chest isn't offered again.
  user.chests.push_back(chestId);
  // Saved with the record of the opening, as on the map: a game that ends now neither loses the coins nor pays twice.
  user.NoteGrant();
  user.Save(true);
  Remove();
}

void MessageController::OnCancel() {
  if (leaving) return;
  NetworkChecker::CheckConnection(Bind(this, [this] { Cancel(); }));
}

// A chest has no message on the server, and its id could name somebody's gift there.
void MessageController::Cancel() {
  if (leaving) return;
  DebugLogger::StepTracking(DebugLogger::MailZone, "Cancel");
  if (friend_id != Mailbox::NO_SENDER) Mailbox::Answer(QVSAPI::RequestVirality::ACTION_CANCEL, notificationID);
  if (messageUIScript) messageUIScript->DecreaseVirality();
  Remove();
}

void MessageController::Remove() {
  // The first call sets the mark and starts the slide; later ones return here. This makes it
  // harmless for expiry, a click and acceptMessage to ask for removal in turn.
  if (std::exchange(leaving, true)) return;
  Run(SlideOut());
}

Task MessageController::SlideOut() {
  const float from = node().position.x;
  // Time advances by a fixed 1/60 per frame, so the slide's real length follows the frame rate.
  // From x = 0 with a fadeTime of 0.5, the row is at -280 when passed reaches 0.25. A fadeTime of
  // zero skips the loop, and with it the division.
  for (float passed = 0; passed < fadeTime; passed += 1.0f / 60) {
    node().position.x = from + (kSlideTo - from) * passed / fadeTime;
    co_await NextFrame();
  }
  if (messageUIScript) messageUIScript->ResortGrid();
  Destroy(&node());
}

// ---- Buttons of their own

void acceptMessage::Fields(FieldList& fields) { fields("button", button); }

void acceptMessage::OnFirstFrame() {
  messageUIScript = Scene::Find<MessageUI>();
  // Its own row, not the first that the scene holds.
  presentController = node().FindAbove<MessageController>();
  if (!button) button = node().Find<Button>();
  if (button) button->onClick.Add(this, [this] { NetworkChecker::CheckConnection(Bind(this, [this] { Accept(); })); });
}

// The row whose time is up goes, with this button on it; it closes the gap behind it on the way.
void acceptMessage::OnFrame() {
  // This repeats each frame while the row slides out, and relies on Remove to ignore all calls but
  // the first.
  if (presentController && presentController->timeExpired) presentController->Remove();
}

// Without its button the row is gone or going: the rows below close up. A scene that ends has no gap to close.
void acceptMessage::OnDestroy() {
  if (messageUIScript && !Scene::IsUnloading()) messageUIScript->ResortGrid();
}

void acceptMessage::Accept() {
  if (!presentController || presentController->IsLeaving()) return;
  const ViralityPtr gift = presentController->Template();
  // Unlike MessageController::Accept, a row without a template is removed here without being tried
  // as a chest.
  if (!gift) return presentController->Remove();
  if (!gift->drops.GetLivesItem() || !UserData::instance().life.isFull()) return ClickProcess(*gift);
  WindowsManager::instance->ShowConfirm(kConfirmTitle, TextOf("gifts-lost-lives"),
                                        Bind(this,
                                             [this, gift] {
                                               if (presentController && !presentController->IsLeaving())
                                                 ClickProcess(*gift);
                                             }),
                                        {}, "Confirm");
}

void acceptMessage::ClickProcess(const ViralityLibItem& gift) {
  if (UserData::instance().sendRequestCount >= Controls::instance->sendRequestLimit) {
    for (const Ref<acceptMessage>& other : Scene::FindAll<acceptMessage>()) {
      if (other->button) other->button->SetIsEnabled(false);
    }
    Log::Info("YOU EXCEEDED REQUEST DAILY LIMIT");
    WindowsManager::instance->ShowAlert(TextOf("daily-virality-limited-title"), TextOf("daily-virality-limited-desc"));
  }
  if (gift.type != ViralityLibrary::TYPE_GIVE_PLATE) {
    // The payment must precede the answer: PayGift writes both the drops and the acceptance to the
    // save before the server is told.
    Mailbox::PayGift(gift, presentController->friend_id, presentController->notificationID);
    Mailbox::Answer(QVSAPI::RequestVirality::ACTION_ACCEPT, presentController->notificationID);
    if (messageUIScript) messageUIScript->DecreaseVirality();
  }
  AudioManager::instance->Play(kPaidSound);
  presentController->Remove();
}

void cancelMessage::Fields(FieldList& fields) { fields("button", button); }

void cancelMessage::OnFirstFrame() {
  if (!button) button = node().Find<Button>();
  if (!button) return;
  button->onClick.Add(this, [this] {
    // The row is looked up from the button's parent at each click, not stored on the first frame.
    const Ref<Node> row = node().parent();
    const Ref<MessageController> message = row ? row->Find<MessageController>() : nullptr;
    if (!message || message->IsLeaving()) return;
    NetworkChecker::CheckConnection(Bind(this, [message] {
      // Tested again because the row may have started to leave during the connection check.
      if (message && !message->IsLeaving()) message->Cancel();
    }));
  });
}
