/*
 * Runs an alert whose layout depends on the orientation and on whether there is a cancel button.
 * Load stores the answer callback and sets the text, then a task waits for the layout, sizes the
 * parts and opens the window. Later turns of the screen repeat the same sizing. Either button ends
 * in Answer, which closes the window and reports the choice.
 */
#include "ui/dialogs/OldAlertWindowController.h"

#include <cmath>

#include "app/scenes/SceneManager.h"
#include "engine/input/Collider.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

REGISTER_COMPONENT(OldAlertWindowController);

void OldAlertWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("okBtn", okBtn)("cancelBtn", cancelBtn)("descriptionLabel", descriptionLabel);
  fields("catBackground", catBackground)("okBtnBG", okBtnBG);
}

void OldAlertWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  if (SceneManager::instance)
    SceneManager::instance->onScreenOrientationChange.Add(this, &OldAlertWindowController::UpdateOrientation);
  okBtn->Get<Collider>().OnPressDown(this, &OldAlertWindowController::OnOKClick);
  cancelBtn->Get<Collider>().OnPressDown(this, &OldAlertWindowController::OnCancelClick);
  // Keeps the picture's size from the layout, which ResizeDescription puts back on a sideways
  // screen.
  catBGDimension = catBackground->box().size();
}

void OldAlertWindowController::Load(const std::string& description, std::function<void(bool)> onAnswer,
                                    bool withCancel) {
  callback = std::move(onAnswer);
  needCancel = withCancel;
  SetDescription(description);
  CheckCancelBtn(needCancel);
  // With OK alone the buttons stay where the layout has them.
  if (needCancel) RepositionButtons(Screen::orientation());
  Run(OpenWhenLaidOut());
}

Task OldAlertWindowController::OpenWhenLaidOut() {
  // ResizeDescription copies catBGDimension to the picture, and that is zero until OnFirstFrame
  // has run, so the sizing must not come sooner.
  co_await EndOfFrame(2);
  ResizeDescription();
  ResizeBackground();
  co_await EndOfFrame();
  Open(true);
}

void OldAlertWindowController::SetDescription(const std::string& description) {
  descriptionLabel->SetText(description);
}

void OldAlertWindowController::UpdateOrientation(ScreenOrientation newOrientation) {
  // The order matters: RepositionButtons sets an upright label width of 190, which
  // ResizeDescription then replaces, and the background is measured from the result.
  if (needCancel) RepositionButtons(newOrientation);
  ResizeDescription();
  ResizeBackground();
}

void OldAlertWindowController::RepositionButtons(ScreenOrientation orientation) {
  constexpr Vec3 kUprightOk{0, 40, 0}, kUprightCancel{-100, -40, 0}, kSideways{-100, 0, 0};
  constexpr float kUprightFontSize = 30, kUprightWidth = 190;
  const bool upright = orientation == ScreenOrientation::Portrait;
  okBtn->parent()->Get<Anchor>().side = upright ? Side::Top : Side::Left;
  okBtn->position = upright ? kUprightOk : kSideways;
  cancelBtn->position = upright ? kUprightCancel : kSideways;
  if (!upright) return;
  descriptionLabel->fontSize = kUprightFontSize;
  descriptionLabel->size.x = kUprightWidth;
}

void OldAlertWindowController::ResizeDescription() {
  constexpr float kBesidePicture = -200, kWithoutPicture = -85;
  Anchor& anchor = descriptionLabel->node().Get<Anchor>();
  if (!Screen::IsPortrait()) {
    catBackground->size = catBGDimension;
    catBackground->SetEnabled(true);
    anchor.offset.x = kBesidePicture;
    return;
  }
  // If kLongSide were 1280 and the button 250 wide, the label would get 640 - 250 = 390, which is
  // under 400, so the picture would be switched off and the text moved towards the edge.
  descriptionLabel->size.x = Screen::kLongSide / 2 - okBtnBG->width();
  if (descriptionLabel->size.x >= labelAlignmentLimit) return;
  catBackground->SetEnabled(false);
  anchor.offset.x = kWithoutPicture;
}

void OldAlertWindowController::ResizeBackground() {
  constexpr float kMargin = 50;
  // The taller of the text and the right-hand group decides, so neither sticks out.
  const float content = std::max(descriptionLabel->height(), WidgetBounds(GetBody()->Child("Right - Anchor")).height());
  // Dividing by the scale turns the wanted height into the sprite's own units: a content height of
  // 180.6 at scale 0.5 gives (180 + 50) / 0.5 = 460.
  background->size.y = std::trunc((std::trunc(content) + kMargin) / background->node().scale.y);
}

void OldAlertWindowController::Answer(bool ok) {
  // The callback is a member and is used after this, so the object must outlive the call to Close.
  Close(true);
  Call(callback, ok);
}
