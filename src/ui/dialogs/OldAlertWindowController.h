#pragma once

#include "ui/windows/WindowController.h"

class Label;

// A yes-or-no alert with a picture, which lays itself out by the screen's orientation and opens itself.
class OldAlertWindowController : public WindowController {
public:
  // The narrowest message that leaves room for the picture on an upright screen.
  static constexpr float labelAlignmentLimit = 400;

  void Fields(FieldList& fields) override;
  // `onAnswer` runs after the window has closed, with true for OK.
  void Load(const std::string& description, std::function<void(bool)> onAnswer, bool withCancel);

  void SetDescription(const std::string& description);
  void CheckCancelBtn(bool needCancelBtn) { cancelBtn->SetActive(needCancelBtn); }
  void UpdateOrientation(ScreenOrientation newOrientation);
  void RepositionButtons(ScreenOrientation orientation);
  void ResizeDescription();
  void ResizeBackground();

protected:
  void OnFirstFrame() override;

private:
  Task OpenWhenLaidOut();
  void OnOKClick() { Answer(true); }
  void OnCancelClick() { Answer(false); }
  void Answer(bool ok);

  Ref<Node> okBtn, cancelBtn;   // Their parent carries an Anchor.
  Ref<Label> descriptionLabel;  // Anchored by its right side.
  Ref<Sprite> catBackground, okBtnBG;
  std::function<void(bool)> callback;
  bool needCancel = false;
  Vec2 catBGDimension{0};
};
