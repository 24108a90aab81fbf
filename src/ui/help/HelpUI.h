#pragma once

#include "ui/BaseUI.h"
#include "ui/TopBarControls.h"
#include "ui/windows/WindowController.h"

class Button;
class Collider;
class Label;
class Sprite;

// A strip of illustrated rules pages that follows the finger and settles on the nearest page.
class HelpPanel : public Component {
public:
  // Where the strip last settled. It lasts for the run, so turning the screen or coming back keeps the page.
  static inline float contentPositionX = 0;

  void Fields(FieldList& fields) override;
  void UpdateOrientation() { contentWindows->position.x = contentPositionX; }

protected:
  void OnCreate() override;
  void OnFrame() override;

private:
  void FillPage(int number);
  void ScrollerWindows(Vec2 delta);
  void WindowMovedCentr(int roundPos);
  float lastPageX() const;

  Ref<Collider> back;
  Ref<Label> textHelp, helpWindowTitle;
  Ref<Sprite> picture;
  Ref<Node> windowHelp;  // The first page, and the model of the others.
  Ref<Node> contentWindows;
  float distanceWindow = 500;
};

// The help screen: the rules pages under the usual top bar, over whatever scene is playing.
class HelpUI : public BaseUI {
public:
  // While set, the settings window behaves as it does outside a level.
  static inline bool isShowHelp = false;

  void Fields(FieldList& fields) override;
  void UpdateOrientation(ScreenOrientation newOrientation) override;
  // Shows the life timer, sliding its panel into place, once a second until the lives are full. Nothing on the
  // screen starts it.
  void UpdateLifeTime();

protected:
  void OnCreate() override;
  void OnFirstFrame() override;

private:
  void Close();

  Ref<Node> landscapeUI, portraitUI;
  Ref<Button> backBtn;
  TopBarControls topBar;
};

// A plainer help window. Its topic buttons lead nowhere.
class HelpWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnFirstFrame() override;

private:
  Ref<Button> closeBtn, mainRulesBtn, combinations_1_Btn, combinations_2_Btn, levelTypes_1_Btn, levelTypes_2_Btn;
};
