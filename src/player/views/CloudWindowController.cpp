/*
 * Shows the device's progress beside the cloud copy and carries out the player's choice. Load
 * fills both layouts and connects their buttons, and OnFirstFrame later gives those buttons their
 * actions. Either choice runs through Choose, which closes the window whatever the outcome.
 * FinishLoad then tells the listeners of CloudDelegate that the load is over.
 */
#include "player/views/CloudWindowController.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/input/Collider.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"
#include "player/cloud/CloudDelegate.h"
#include "player/profile/UserDataManager.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(CloudWindowView);
REGISTER_COMPONENT(CloudWindowController);

void WindowsManager::ShowCloudProgress(const std::vector<std::string>& localArgs,
                                       const std::vector<std::string>& cloudArgs) {
  // Without a window there would be nobody to finish the load, so the caller is told by an
  // exception.
  if (!CreateAndLoad<CloudWindowController>("Windows/WindowCloud", localArgs, cloudArgs)) {
    throw Error("This scene cannot show the cloud window");
  }
}

void CloudWindowView::Fields(FieldList& fields) {
  fields("_localLevelHeader", _localLevelHeader)("_localMoneyHeader", _localMoneyHeader);
  fields("_cloudLevelHeader", _cloudLevelHeader)("_cloudMoneyHeader", _cloudMoneyHeader);
  fields("_localCurrentLevelText", _localCurrentLevelText)("_localMoneyCountText", _localMoneyCountText);
  fields("_cloudCurrenLevelText", _cloudCurrenLevelText)("_cloudMoneyCountText", _cloudMoneyCountText);
  fields("_localSaveButton", _localSaveButton)("_cloudSaveButton", _cloudSaveButton);
  fields("_headerTitle", _headerTitle)("_localTitle", _localTitle)("_cloudTitle", _cloudTitle);
  fields("_localBtnTitle", _localBtnTitle)("_cloudBtnTitle", _cloudBtnTitle);
}

// Captions are set by text key, while SetText below receives finished values.
void CloudWindowView::InitConstText() {
  _headerTitle->SetKey("cloud-header-title");
  _localTitle->SetKey("cloud-localBtn-desc");
  _cloudTitle->SetKey("cloud-cloudBtn-desc");
  _localBtnTitle->SetKey("cloud-localBtn-title");
  _cloudBtnTitle->SetKey("cloud-cloutBtn-title");
  _localLevelHeader->SetKey("cloud-locallevel-header");
  _localMoneyHeader->SetKey("cloud-localmoney-header");
  _cloudLevelHeader->SetKey("cloud-cloudlevel-header");
  _cloudMoneyHeader->SetKey("cloud-cloudmoney-header");
}

void CloudWindowView::SetText(const std::string& localLevelLabel, const std::string& localMoneyLabel,
                              const std::string& cloudLevelLabel, const std::string& cloudMoneyLabel) {
  _localCurrentLevelText->SetText(localLevelLabel);
  _localMoneyCountText->SetText(localMoneyLabel);
  _cloudCurrenLevelText->SetText(cloudLevelLabel);
  _cloudMoneyCountText->SetText(cloudMoneyLabel);
}

void CloudWindowView::SetButtons() {
  // The colliders are tied to the view's own methods, which look up the actions at the click. That
  // is why Load can connect the buttons before OnFirstFrame has set the actions.
  _localSaveButton->Get<Collider>().onClick.Add(this, &CloudWindowView::LocalSaveClick);
  _cloudSaveButton->Get<Collider>().onClick.Add(this, &CloudWindowView::CloudSaveClick);
}

void CloudWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("landscapeView", landscapeView)("portraitView", portraitView);
}

// Both lists need at least two entries, since `at` throws on a shorter one.
void CloudWindowController::Load(const std::vector<std::string>& localArgs, const std::vector<std::string>& cloudArgs) {
  // Cloud values of {"57", "1200"} store 1200 coins; text that is not a number stores 0.
  if (!UserDataManager::IsLocal()) UserData::instance().cloudMoneyTmp = Text::Parse<int>(cloudArgs.at(1)).value_or(0);
  // Both layouts are prepared, so whichever is shown has its texts and buttons.
  for (CloudWindowView* view : {landscapeView, portraitView}) {
    view->InitConstText();
    view->SetText(localArgs.at(0), localArgs.at(1), cloudArgs.at(0), cloudArgs.at(1));
    view->SetButtons();
  }
}

void CloudWindowController::OnFirstFrame() {
  // Set ahead of the base call, so that the base class already finds it there.
  showHider = true;
  WindowController::OnFirstFrame();
  for (CloudWindowView* view : {landscapeView, portraitView}) {
    view->OnLocalSaveClick = Bind(this, &CloudWindowController::OnLocalSaveClick);
    view->OnCloudSaveClick = Bind(this, &CloudWindowController::OnCloudSaveClick);
  }
  Init();
  Open(true);
}

void CloudWindowController::Init() {
  ShowCurrentLayout();
  Reposition();
}

void CloudWindowController::OnLocalSaveClick() {
  Choose("Local", [] {
    // IsLocal is asked again at the click. When it is false, keeping the device's progress uploads
    // nothing and the window just closes.
    if (UserDataManager::IsLocal()) CloudDelegate::instance->SaveToCloud(Cloud_CONST::MAIN_SAVE);
  });
}

void CloudWindowController::OnCloudSaveClick() {
  Choose("Cloud", [] { CloudDelegate::instance->SetLocalData(); });
}

void CloudWindowController::Choose(const char* side, const Action& choice) {
  // A failed save or load is only logged. If the exception escaped, CloseWindow would be skipped
  // and the listeners would go on waiting.
  try {
    choice();
  } catch (const std::exception& error) {
    Log::Warning("Caught exception! {} save click failed: {}", side, error.what());
  }
  CloseWindow();
}

void CloudWindowController::CloseWindow() {
  Close(false);
  FinishLoad();
}

void CloudWindowController::FinishLoad() {
  // CloseWindow, OnClosed and OnDestroy may all arrive here for one window. The flag is set before
  // the listeners run, so a call made from within them returns at once.
  if (std::exchange(finished, true)) return;
  // Must come before the removal, or no listener would be left to hear it.
  CloudDelegate::InvokeOnFinish(ECloudStatusCode::None);
  CloudDelegate::RemoveAllListiners();
}
