#pragma once

#include "ui/BaseUI.h"
#include "ui/TopBarControls.h"

class Button;
class Sprite;

// The bank as a screen of its own, with the top bar's counters and buttons and one empty row for each pack, the
// smallest first. No scene shows it at present; the bank window sells the packs.
class BankUI : public BaseUI {
public:
  void Fields(FieldList& fields) override;
  void UpdateOrientation(ScreenOrientation newOrientation) override;

protected:
  void OnCreate() override;
  void OnFirstFrame() override;

private:
  // Scales the background until it covers the screen.
  void FitBack();

  Ref<Sprite> back;
  Ref<Button> backBtn;
  TopBarControls topBar;
  Ref<Node> itemsGrid;
};
