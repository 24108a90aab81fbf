#pragma once

#include "social/ViralityLibrary.h"
#include "ui/windows/WindowController.h"

class Label;
class Sprite;
class Toggle;

// Greets a tale that the player is about to begin, and offers to tell their friends on the wall of their network.
class OpenTaleController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  void Load(int tale);

protected:
  void OnFirstFrame() override;

private:
  void OkClick();
  void OnSignInSuccess();
  void TellTale();
  void ShowTale() const;

  Ref<Label> _title;
  Ref<Sprite> _talePreview;
  Ref<Node> _okBtn, _cancelBtn;
  Ref<Toggle> _toggle;
  int _taleId = 0;
  ViralityPtr _virality;
};
