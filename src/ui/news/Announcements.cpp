/*
 * Shows the promo and news windows. The promo window holds a sideways and an upright layout, fills
 * both with the same texts and sends both buttons to one handler that closes it. The news window
 * passes an address to its picture component and closes from either button.
 */
#include "ui/news/Announcements.h"

#include "app/downloads/DownloadTexture.h"
#include "base/Log.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(PromoWindowUI);
REGISTER_COMPONENT(PromoWindowController);
REGISTER_COMPONENT(NewsWindowController);

void WindowsManager::ShowPromo(bool landscape) { ShowWindowNew(landscape ? "PromoLandscape" : "PromoPortrait"); }

// CreateAndLoad fills the window without opening it.
void WindowsManager::ShowNews(const std::string& newsUrl) {
  CreateAndLoad<NewsWindowController>(GetWindowPath("News"), newsUrl);
}

void WindowsManager::ShowTest() {
  const Ref<Node> window = ShowWindowNew("Test");
  // Covers both a window that was not created and one without the promo component.
  if (const Ref<PromoWindowController> promo = window ? window->Find<PromoWindowController>() : nullptr) {
    promo->Load("TITLE", "TEXT");
  } else {
    Log::Info("The test window is no promo window");
  }
}

void PromoWindowUI::Fields(FieldList& fields) { fields("title", title)("text", text)("confirmBtn", confirmBtn); }

void PromoWindowUI::SetTitle(const std::string& heading) { title->SetText(heading); }

void PromoWindowUI::SetText(const std::string& body) { text->SetText(body); }

void PromoWindowUI::OnFirstFrame() {
  // The event is read at the click, so the controller may set it at any time before that.
  confirmBtn->onClick.Add(this, [this] { Call(onConfirmClickEvent); });
}

// The base's creation step is left out on purpose: without its callbacks, Close destroys the window at once.
void PromoWindowController::OnCreate() {
  uiLandscapeController = uiLandscape->Get<PromoWindowUI>();
  uiPortraitController = uiPortrait->Get<PromoWindowUI>();
  // Both layouts are wired, since either may be the one on the screen.
  for (const auto& layout : {uiLandscapeController, uiPortraitController}) {
    layout->onConfirmClickEvent = Bind(this, &PromoWindowController::OnConfirmClick);
  }
}

void PromoWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  Reposition();
}

void PromoWindowController::Load(const std::string& title, const std::string& text) {
  // The layouts are looked up in OnCreate, so Load must come after it. Filling both keeps the text
  // when the screen turns.
  for (const auto& layout : {uiLandscapeController, uiPortraitController}) {
    layout->SetTitle(title);
    layout->SetText(text);
  }
}

void NewsWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("cancelButton", cancelButton)("nextButton", nextButton)("news", news);
}

void NewsWindowController::Load(const std::string& newsUrl) {
  news->url = newsUrl;
  // Enabled after the address is set, so that the component has it from the start.
  news->SetEnabled(true);
}

void NewsWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  CloseOnClick(cancelButton);
  CloseOnClick(nextButton);
}
