/*
 * Builds the rows of a level's best players and places the panel beside the win window. Load adds
 * one row at a time and collects the ids of friends who may get a life; the first frame moves the
 * panel far away, wires the shared button and starts Appear, which sizes the panel and brings it
 * back. Load has to come before that frame for the shared button to show, because Appear reads
 * isSendAllAvailable once, at its start. Both kinds of button give through GiveLife.
 */
#include "social/panels/ChampionsPanelController.h"

#include "app/catalogs/Controls.h"
#include "app/downloads/DownloadTexture.h"
#include "app/texts/LocaleManager.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "player/UserData.h"
#include "player/server/Requests.h"
#include "social/ViralityLibrary.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(ChampionsPanelController);
REGISTER_COMPONENT(ChampionPanelItemController);

namespace {

constexpr float kFarAway = 10000;
constexpr float kButtonRoom = 90;
// The confirmation's heading, shown as it stands.
constexpr char kConfirmTitle[] = "Title";

// Asks the server to give the friend a life, and tells the player what the friend will read. The request stands
// whatever the player answers; `onOk` runs when the player agrees.
void GiveLife(const std::string& friendId, Action onOk) {
  QVSAPI::RequestVirality::GiveLife(friendId, [](QVSAPI::ResponseStatus, const std::string&) {});
  // A missing gift entry leaves the text empty, and the question is still shown.
  const ViralityPtr gift = ViralityLibrary::instance->GetByType(ViralityLibrary::TYPE_GIVE_LIVES);
  const std::string question =
      Text::Replace(LocaleManager::instance().GetItem("request-confirm"), "{text}", gift ? gift->wallMessage() : "");
  WindowsManager::instance->ShowConfirm(kConfirmTitle, question, std::move(onOk), {}, "Confirm");
}

// The two buttons treat the limit differently: with 5 sent and a limit of 5, a row's button still
// works (5 > 5 is false) while the shared button refuses (5 >= 5 is true).
bool OverRequestLimit(bool equalRefuses) {
  const int sent = UserData::instance().sendRequestCount, limit = Controls::instance->sendRequestLimit;
  return equalRefuses ? sent >= limit : sent > limit;
}

}  // namespace

// ---- A row

void ChampionPanelItemController::Fields(FieldList& fields) {
  fields("userName", userName)("userPhoto", userPhoto)("points", points)("cup", cup)("sendLifeBtn", sendLifeBtn);
}

void ChampionPanelItemController::OnFirstFrame() {
  if (!sendLifeBtn) return;
  sendLifeBtn->onPress.Add(this, [this](bool pressed) {
    if (pressed) OnSendLife();
  });
}

// An empty name falls back to a label chosen by user_id, so SetUserId must be called first.
void ChampionPanelItemController::SetName(const std::string& name) {
  const char* fallback = user_id == kSelf ? "label_you" : "label_your_friend";
  userName->SetText(name.empty() ? LocaleManager::instance().GetItem(fallback) : name);
}

void ChampionPanelItemController::SetAvatar(const std::string& url) {
  if (userPhoto) userPhoto->url = url;
}

void ChampionPanelItemController::SetPoints(int score) { points->SetText(std::to_string(score)); }

void ChampionPanelItemController::SetCup(const std::string& spriteName) { cup->SetSprite(spriteName); }

void ChampionPanelItemController::OnSendLife() {
  if (OverRequestLimit(false) || user_id == kSelf) return;
  GiveLife(user_id, [] { Log::Info("Send life to user"); });
}

void ChampionPanelItemController::OnNotificationDone() { WindowsManager::instance->HideLoading(true); }

// ---- The panel

void ChampionsPanelController::Fields(FieldList& fields) {
  fields("item", item)("grid", grid)("back", back)("sendAllBG", sendAllBG)("sendAllBtn", sendAllBtn);
  fields("btnPlace", btnPlace);
}

void ChampionsPanelController::Load(int currentNum, const std::string& userID, bool, const std::string& userName,
                                    const std::string& avatarUrl, int points) {
  Node& row = Instantiate(*item, &grid->node());
  auto& place = row.Get<ChampionPanelItemController>();
  place.SetUserId(userID);
  place.SetName(userName);
  place.SetAvatar(avatarUrl);
  place.SetPoints(points);
  place.SetCup(currentNum == 0 ? goldCupSprite : currentNum == 1 ? silverCupSprite : bronzeCupSprite);
  row.SetActive(true);
  isSendAllAvailable = userID != ChampionPanelItemController::kSelf;
  // The player's own id is kept out, so the shared button does not send the player a life.
  if (isSendAllAvailable) waitSendUserID.push_back(userID);
}

void ChampionsPanelController::OnFirstFrame() {
  // Keeps the panel out of sight until Appear has worked out its size and place.
  node().position = Vec3(kFarAway);
  sendAllBtn->onClick.Add(this, &ChampionsPanelController::OnSendAllClick);
  sendAllBtn->node().SetActive(false);
  Run(Appear());
}

// The button's state is settled first because FitBack's height depends on it, and SetPosition
// comes last because it reads the height that FitBack sets.
Task ChampionsPanelController::Appear() {
  if (isSendAllAvailable) sendAllBtn->node().SetActive(true);
  co_await EndOfFrame(2);
  FitBack();
  SetPosition();
}

// Converts the button's distance to the background's own scale and adds kButtonRoom. With btnPlace
// at y -300 and a scale of 2, that is 300 / 2 + 90 = 240; if the button is hidden and sendAllBG is
// 60 high, 180 remains. A zero scale counts as 1, which avoids a division by zero.
void ChampionsPanelController::FitBack() {
  if (!back || !btnPlace) return;
  const float scale = back->node().scale.y == 0 ? 1 : back->node().scale.y;
  float height = std::floor(std::abs(btnPlace->position.y) / scale + kButtonRoom);
  if (!sendAllBtn->node().IsActive() && sendAllBG) height -= sendAllBG->size.y;
  back->size.y = height;
}

// Beside the win window's background, its top level with the window's.
void ChampionsPanelController::SetPosition() {
  const Node* parent = node().parent();
  const Ref<Node> background = parent ? parent->FindChild("Background") : nullptr;
  const Ref<Sprite> sprite = background ? background->Find<Sprite>() : nullptr;
  // With nothing to measure against, the panel goes to (0, 0) rather than staying far away.
  if (!sprite || !back) return node().MoveTo(Vec2(0));
  // Heights of 300 for the panel and 500 for the window give y = -200 / 2 = -100; a window 400
  // wide at scale 1 gives x = 400.
  node().MoveTo(Vec2(background->scale.x * sprite->size.x, std::trunc((back->size.y - sprite->size.y) / 2)));
}

void ChampionsPanelController::OnSendAllClick() {
  if (OverRequestLimit(true)) return;
  // Each friend gets a separate request and confirmation, with nothing further to run when the
  // player agrees.
  for (const std::string& id : waitSendUserID) GiveLife(id, {});
}

void ChampionsPanelController::OnNotificationDone() { WindowsManager::instance->HideLoading(true); }
