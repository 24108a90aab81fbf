/*
 * Fills two small panels from UserData: a badge with picture and name, and a counter of lives.
 * Both copy their values at the moment they are set, so a later change in UserData shows only when
 * a setter or OnEnable runs again.
 */
#include "player/views/ProfilePanels.h"

#include "app/downloads/DownloadTexture.h"
#include "app/settings/SettingsManager.h"
#include "app/texts/LocaleManager.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"

REGISTER_COMPONENT(UserDataPanel);
REGISTER_COMPONENT(LifesPanelController);

void UserDataPanel::Fields(FieldList& fields) {
  fields("label", label)("icon", icon)("background", background)("ava", ava);
}

void UserDataPanel::OnCreate() {
  SetAvatar();
  SetName();
  Run(ResizeBackground());
}

void UserDataPanel::SetAvatar() {
  // Turning the node off and on around the new url is what makes the picture load again.
  ava->node().SetActive(false);
  ava->url = UserData::instance().avatar;
  ava->node().SetActive(true);
}

void UserDataPanel::SetName() {
  constexpr float kWidthOfNoName = 6;
  label->SetText(UserData::instance().firstName);
  // The test is on printed width, not on length: at 6 units or less the localized text replaces
  // the name.
  if (label->printedSize().x <= kWidthOfNoName) label->SetText(LocaleManager::instance().GetItem("label_you"));
}

Task UserDataPanel::ResizeBackground() {
  constexpr float kMargin = 25;
  // The label is measured only after the frame in which its text was set. A name 100 wide at x 40
  // gives 100 + 40 + 25 = 165.
  co_await EndOfFrame();
  background->size.x = label->printedSize().x + label->node().position.x + kMargin;
}

void UserDataPanel::SetIcon() {
  icon->SetSprite(SettingsManager::GetSettingValue(SettingsManager::SETTINGS::platform) + "_icon");
}

std::string LifesPanelController::LivesText() { return fmt::format("{}/5", UserData::instance().life.count); }

void LifesPanelController::Fields(FieldList& fields) { fields("labelCount", labelCount); }

void LifesPanelController::OnEnable() { labelCount->SetText(LivesText()); }
