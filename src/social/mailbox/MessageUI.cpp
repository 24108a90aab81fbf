#include "social/mailbox/MessageUI.h"

#include <cmath>

#include <fmt/format.h>

#include "app/catalogs/Controls.h"
#include "app/downloads/DLCManager.h"
#include "app/native/DeviceInfo.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "app/texts/LocaleManager.h"
#include "app/util/QVExtension.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Time.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "player/UserData.h"
#include "player/server/Requests.h"
#include "social/friends/FriendsManager.h"
#include "social/mailbox/Mailbox.h"
#include "social/mailbox/MessageController.h"
#include "ui/TopBarControls.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(MessageUI);

namespace {

constexpr float kLoadDelay = 0.2f;
constexpr int kEarlyLeave = 5;  // Seconds before the server forgets a message.
constexpr float kPortraitRowWidth = 600, kLandscapeRowWidth = 700;
constexpr Vec2 kLandscapeView{740, 460}, kPortraitView{640, 760};
constexpr char kSystemAvatar[] = "avatar_system";
// Per frame, the share of the way that the list eases to its stop, and back from past its end.
constexpr float kSnapEase = 0.3f, kPastEndEase = 0.1f;
constexpr float kListSlide = 0.2f, kRowsMove = 0.25f;

using QVSAPI::ResponseStatus;

// Asks for the rows, or answers an error at once when there is no network to ask on.
void AskForRows(QVSAPI::Request::Callback answer) {
  if (!DeviceInfo::IsNetworkAvailable()) return answer(ResponseStatus::ERROR, "The device is offline");
  QVSAPI::RequestVirality::Get(std::move(answer));
}

// The completion of the count, kept for the run; a later count takes its place.
Action countDone;

void OnCount(ResponseStatus status, const std::string& reply) {
  if (status == ResponseStatus::READY) {
    UserData::instance().SetViralityCount(Count(Mailbox::AvailableChests()) + Count(Mailbox::ServerRows(reply)));
  }
  Call(countDone);
}

}  // namespace

void MessageUI::GetPresentsCount(Action callback) {
  countDone = std::move(callback);
  if (!SettingsManager::IsSynchronized() || !DeviceInfo::IsNetworkAvailable()) return Call(countDone);
  AskForRows(OnCount);
}

void MessageUI::Fields(FieldList& fields) {
  BaseUI::Fields(fields);
  fields("itemPrefab", itemPrefab)("backBtn", backBtn)("applyAll", applyAll)("exceptionLabel", exceptionLabel);
  fields("acceptMessageCount", acceptMessageCount)("grid", grid)("scrollView", scrollView);
  fields("unlockedNewTale", unlockedNewTale)("back", back)("lifeTimeLabel", lifeTimeLabel);
}

void MessageUI::OnCreate() {
  // The list keeps to its own ends and stops, below.
  if (scrollView) {
    scrollView->bounded = false;
    // A flick does not carry the list on: it comes to rest on a row from where it was let go.
    scrollView->onDragFinished.Add(this, [this] { scrollView->SetOffset(scrollView->offset()); });
  }
  backBtn->onClick.Add(this, &MessageUI::Leave);
  applyAll->onClick.Add(this, &MessageUI::AcceptAll);
}

void MessageUI::OnFirstFrame() {
  BaseUI::OnFirstFrame();
  UserData::instance().onLifesAcceptChange.Add(this, &MessageUI::OnAcceptLifeChange);
  OnAcceptLifeChange();
  exceptionLabel->node().SetActive(false);
  contentPositionY = 0;
  SetListPosition(0);
  Run(LoadRows());
  DLCManager::hasErrorDownloadBundle = false;
  SceneManager::instance->HideSplash();
  WindowsManager::instance->SetDefaultInputLayers();
}

void MessageUI::Leave() {
  if (unlockedNewTale != 0) return SceneManager::instance->ShowMap(unlockedNewTale);
  SceneManager::instance->ShowMap();
}

void MessageUI::OnAcceptLifeChange() {
  acceptMessageCount->SetText(fmt::format("{}/{}", UserData::instance().lifeAcceptCount, Mailbox::kDailyLives));
}

void MessageUI::ShowNotice(const std::string& key) {
  exceptionLabel->SetText(LocaleManager::instance().GetItem(key));
  exceptionLabel->node().SetActive(true);
}

Task MessageUI::LoadRows() {
  co_await Seconds(kLoadDelay);
  if (!DeviceInfo::IsNetworkAvailable()) co_return ShowNotice("window-error-internet-alert");
  if (!SettingsManager::IsSynchronized()) co_return ShowNotice("window-auth-title");
  WindowsManager::instance->ShowLoading();
  // The overlay goes whatever has become of the screen meanwhile.
  AskForRows([self = Ref<MessageUI>(this)](ResponseStatus status, const std::string& reply) {
    WindowsManager::instance->HideLoading(true);
    if (!self) return;
    // A failed answer leaves the screen empty, with no notice.
    if (status == ResponseStatus::READY) self->OnRows(reply);
  });
}

void MessageUI::OnRows(const std::string& reply) {
  Json::Items rows = Mailbox::ServerRows(reply);
  for (const int chest : Mailbox::AvailableChests()) rows.push_back(Mailbox::ChestRow(chest));
  UserData::instance().SetViralityCount(Count(rows));
  SetMaxPosition();
  for (const Json& row : rows) AddRow(row);
  PlaceRows();
}

void MessageUI::AddRow(const Json& source) {
  Node& rowNode = Instantiate(*itemPrefab, grid);
  rowNode.name = source["id"].AsText();
  rowNode.SetActive(true);
  MessageController& row = rowNode.Get<MessageController>();
  row.viralityID = source["virality_id"].IntOr(0);
  row.notificationID = source["id"].AsText();
  row.friend_id = source.Path("from_user/platform_id").TextOr("");
  row.SetWidth(RowWidth());
  const ViralityPtr gift = ViralityLibrary::instance->GetItem(row.viralityID);
  if (row.friend_id == Mailbox::SYSTEM_USER && gift) {
    row.SetSystemAvatar(kSystemAvatar);
    row.SetSystemMessage(gift->viralityText);
  } else if (!gift && row.friend_id != Mailbox::NO_SENDER) {
    // A template that this catalog lacks: the row leaves at its first frame.
    Log::Warning("No template {} for the mailbox row {}", row.viralityID, row.notificationID);
    return;
  } else {
    if (gift) {
      row.SetPresentLabel(gift->viralityType);
      row.SetPresentSprite(gift->type);
    }
    // Otherwise the row keeps the template's name for the sender.
    const auto sender = FriendsManager::GetBySocialId(row.friend_id);
    if (sender && row.friend_id != Mailbox::NO_SENDER && !sender->AvatarUrl().empty()) {
      row.SetAvatar(sender->AvatarUrl());
      row.SetName(sender->FirstName(), sender->LastName());
    } else if (row.friend_id == Mailbox::NO_SENDER) {
      row.OpenChest();
    }
    row.CheckSystemMessage();
  }
  // The server's times are on its clock, which may differ from ours by hours.
  const Json& created = source["creation"];
  const double creation = (created.IsNumber() ? created.AsDouble() : 0) - UserData::instance().deltaTime;
  // A row never outlives the lifetime from now, whatever the clocks say.
  const int lifetime = Controls::instance->viralityLifetime - kEarlyLeave;
  row.expireTime = std::min(static_cast<int>(creation) + lifetime, QVExtension::GetTimestamp() + lifetime);
}

std::vector<Ref<MessageController>> MessageUI::Rows() const {
  std::vector<Ref<MessageController>> rows;
  if (!grid) return rows;
  for (const Ref<Node>& child : grid->children()) {
    if (!child || !child->IsActive()) continue;
    if (const auto row = child->Find<MessageController>(); row && !row->IsLeaving()) rows.emplace_back(row);
  }
  return rows;
}

void MessageUI::AcceptAll() {
  openChest = true;
  for (const Ref<MessageController>& row : Rows()) {
    if (row) Guarded([&] { row->AvtoAccept(); });
  }
  openChest = false;
}

void MessageUI::DecreaseVirality() {
  UserData& user = UserData::instance();
  if (user.ViralityCount() <= 0) return Log::Warning("Virality count less 0");
  user.SetViralityCount(user.ViralityCount() - 1);
  SetMaxPosition();
  if (ListPosition() > maxPositionY) Run(SlideListTo(maxPositionY));
}

void MessageUI::SetMaxPosition() {
  maxPositionY = kRowPitch * static_cast<float>(UserData::instance().ViralityCount() - 1) + kPullAbove;
}

// The grid stands at the top of the view when the first row is in place.
float MessageUI::ListTop() const { return (Screen::IsPortrait() ? kPortraitView : kLandscapeView).y / 2; }

float MessageUI::ListPosition() const { return scrollView ? scrollView->offset() - ListTop() : 0; }

void MessageUI::SetListPosition(float y) {
  if (scrollView) scrollView->SetOffset(ListTop() + y);
}

Task MessageUI::SlideListTo(float y) {
  sliding = true;
  const float from = ListPosition();
  for (float passed = 0; passed < kListSlide; passed += Time::kTick) {
    SetListPosition(from + (y - from) * passed / kListSlide);
    co_await NextFrame();
  }
  SetListPosition(y);
  sliding = false;
}

void MessageUI::OnFrame() {
  if (!scrollView || sliding) return;
  if (scrollView->IsDragging()) {
    // A drag moves the list only within its band; a jump of the pointer cannot carry it out of reach.
    const float y = ListPosition();
    if (y < -kPullAbove || y > maxPositionY) SetListPosition(std::clamp(y, -kPullAbove, std::max(maxPositionY, 0.f)));
    return;
  }
  // The wheel asks for a place: take it, within the band, and come to rest from there.
  if (const auto wanted = scrollView->springTarget()) {
    SetListPosition(std::clamp(*wanted - ListTop(), -kPullAbove, std::max(maxPositionY, 0.f)));
  }
  if (!Input::PointerHeld()) Snap();
}

// The list comes to rest with a row at the top: it eases there a share of the way each frame, and back from past its
// last row more gently.
void MessageUI::Snap() {
  const float y = ListPosition();
  const float stops = std::nearbyint(std::abs(y) / kRowPitch);  // A half goes to the even neighbour.
  const long rest = std::lround(std::abs(y)) % static_cast<long>(kRowPitch);
  if (std::fmod(y, kRowPitch) == 0) {
    contentPositionY = y;
    return;
  }
  if (rest != 0 && stops != 0) {
    if (y > maxPositionY) return SetListPosition(y + (maxPositionY - kPullAbove - y) * kPastEndEase);
    return SetListPosition(y + (kRowPitch * stops - y) * kSnapEase);
  }
  SetListPosition(kRowPitch * stops);
  contentPositionY = kRowPitch * stops;
}

// A row has gone: the rows below close the gap.
void MessageUI::ResortGrid() {
  if (Rows().empty()) Log::Warning("ARRAY SIZE IS NULL");
  PlaceRows();
}

// Each row takes the place of its index, so that quick removals leave neither gaps nor overlaps.
void MessageUI::PlaceRows() {
  const auto rows = Rows();
  if (const Ref<Widget> widget = grid->Find<Widget>()) widget->size.y = kRowPitch * static_cast<float>(rows.size());
  if (rows.empty()) ShowNotice("message-no-gifts");
  Run(MoveRows(rows, ++rowMoves));
}

// The rows glide up into their places; a later removal takes over from where they stand.
Task MessageUI::MoveRows(std::vector<Ref<MessageController>> rows, int move) {
  const auto place = [](std::size_t index) { return -kRowPitch * static_cast<float>(index) - kRowPitch / 2; };
  std::vector<float> from;
  from.reserve(rows.size());
  for (const Ref<MessageController>& row : rows) from.push_back(row->node().position.y);
  const bool laidOut = std::exchange(rowsLaidOut, true);
  for (float passed = 0; laidOut && passed < kRowsMove; passed += Time::kTick) {
    for (std::size_t index = 0; index < rows.size(); ++index) {
      if (rows[index]) rows[index]->node().position.y = from[index] + (place(index) - from[index]) * passed / kRowsMove;
    }
    co_await NextFrame();
    if (move != rowMoves) co_return;
  }
  for (std::size_t index = 0; index < rows.size(); ++index) {
    if (rows[index]) rows[index]->node().position = Vec3(0, place(index), 0);
  }
}

float MessageUI::RowWidth() const { return Screen::IsPortrait() ? kPortraitRowWidth : kLandscapeRowWidth; }

void MessageUI::UpdateOrientation(ScreenOrientation orientation) {
  BaseUI::UpdateOrientation(orientation);
  const Vec2 view = Screen::IsPortrait() ? kPortraitView : kLandscapeView;
  if (scrollView) {
    scrollView->node().Get<Panel>().clip = view;
    scrollView->node().Get<Collider>().size = view;
    SetListPosition(contentPositionY);
  }
  for (const Ref<MessageController>& row : Rows()) row->SetWidth(RowWidth());
}

void MessageUI::OnNotificationDone(const std::string&) { WindowsManager::instance->HideLoading(true); }

// Answers sent through the mailbox's own record, so that a gift answered here is not paid again if the server missed
// the answer.
void MessageUI::SendRequestOnServer() {
  if (!DeviceInfo::IsNetworkAvailable() || !SettingsManager::IsSynchronized()) return;
  if (!acceptIds.empty()) Mailbox::Answer(QVSAPI::RequestVirality::ACTION_ACCEPT, Text::Join(acceptIds, ","));
  if (!cancelIds.empty()) Mailbox::Answer(QVSAPI::RequestVirality::ACTION_CANCEL, Text::Join(cancelIds, ","));
}

void MessageUI::Resize() { FitBack(); }

void MessageUI::FitBack() { CoverScreen(back.get()); }

void MessageUI::UpdateLifeTime() { TopBarControls::UpdateLifeTime(*this, lifeTimeLabel); }
