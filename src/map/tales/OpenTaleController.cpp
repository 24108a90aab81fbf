/*
 * Runs the window that announces a new tale and, if the player leaves the toggle on, posts about
 * it before opening the tale's map. Load keeps the tale's number and looks up the message to post.
 * OkClick then chooses between opening at once, posting, and signing in first. A finished post
 * notes the tale in the player's data, which the tales screen reads to decide whether to show this
 * window again.
 */
#include "map/tales/OpenTaleController.h"

#include "app/catalogs/Controls.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "app/texts/LocaleManager.h"
#include "base/Lists.h"
#include "base/Service.h"
#include "base/Text.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "level/catalogs/ZoneLibrary.h"
#include "platform/Environment.h"
#include "player/UserData.h"
#include "social/facebook/PlatformFB.h"
#include "social/ok/PlatformOK.h"
#include "social/vk/PlatformVK.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(OpenTaleController);

namespace {

// The group pages name no VK page at present; the post then goes without one.
std::string VkPage() { return Service<Environment>().Setting("groupPages").Path("vk/url").TextOr(""); }

}  // namespace

void WindowsManager::ShowOpenTale(int tale) { LoadAndOpen<OpenTaleController>(GetWindowPath("OpenTale"), tale); }

void OpenTaleController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("title", _title)("talePreview", _talePreview)("okBtn", _okBtn)("cancelBtn", _cancelBtn)("toggle", _toggle);
}

// An unknown tale keeps its number and preview but gets no title or message, and the map can still
// be asked for by that number.
void OpenTaleController::Load(int tale) {
  _taleId = tale;
  _talePreview->SetSprite(fmt::format("map_{}_prv", tale));
  const ZonePtr zone = ZoneLibrary::instance->GetItem(tale);
  if (!zone) return;
  // The message's id is stored as text. If it is not a number, _virality stays empty and TellTale
  // goes straight to the map.
  if (const auto id = Text::Parse<int>(zone->openedVirality)) _virality = ViralityLibrary::instance->GetItem(*id);
  _title->SetText(LocaleManager::instance().GetItem(zone->title));
}

void OpenTaleController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  // Cancelling closes the window without going to the map.
  CloseOnClick(_cancelBtn);
  _okBtn->Get<Button>().onClick.Add(this, &OpenTaleController::OkClick);
}

void OpenTaleController::OkClick() {
  if (!_toggle->value()) {
    ShowTale();
    Close();
  } else if (SettingsManager::IsSynchronized()) {
    TellTale();
    Close();
  } else {
    // The window stays open during sign-in; OnSignInSuccess posts and then closes it.
    WindowsManager::instance->ShowAuth3(Bind(this, [this](bool, const std::string&) { OnSignInSuccess(); }));
  }
}

void OpenTaleController::OnSignInSuccess() {
  TellTale();
  Close();
}

// Whatever the network answers, the tale opens. Without a network that can post, or a message to post, it opens at
// once rather than under an overlay that nothing would lift.
void OpenTaleController::TellTale() {
  // A copy for the callback, which must not depend on this window: the callers close it right
  // after TellTale returns, when the network may not have answered yet.
  const int tale = _taleId;
  const Action done = [tale] {
    UserData& user = UserData::instance();
    // Added once at most, even if the same tale is posted again.
    if (!Contains(user.postIdTales, tale)) user.postIdTales.push_back(tale);
    WindowsManager::instance->HideLoading();
    SceneManager::instance->ShowMap(tale);
  };
  if (!_virality) {
    // This way out does not note the tale in postIdTales, so the window can appear again while no
    // level of the tale has been won.
    ShowTale();
    return;
  }
  const LocaleManager& texts = LocaleManager::instance();
  const std::string store = Controls::ANDROID_MARKET_URL();
  // From here the overlay is up, and each branch has to lift it: the networks through done, the
  // last branch by itself.
  WindowsManager::instance->ShowLoading();
  if (SettingsManager::IsPlatform("fb")) {
    PlatformFB::instance().WallPost({"new_tale", "me/thelindwood:open", texts.GetItem(_virality->windowTitle),
                                     _virality->wallPicture(), _virality->wallMessage(), store},
                                    done);
  } else if (SettingsManager::IsPlatform("vk")) {
    PlatformVK::Instance().WallPost(
        {_virality->wallMessage(), VkPage(), SettingsManager::GetId(), _virality->wallPicture()}, done);
  } else if (SettingsManager::IsPlatform("ok")) {
    PlatformOK::Instance().WallPost(
        {texts.GetItem(_virality->windowTitle), _virality->wallPicture(), _virality->wallMessage(), store}, done);
  } else {
    WindowsManager::instance->HideLoading();
    ShowTale();
  }
}

void OpenTaleController::ShowTale() const { SceneManager::instance->ShowMap(_taleId); }
