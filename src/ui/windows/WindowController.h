#pragma once

#include "engine/Screen.h"
#include "engine/scene/Node.h"

class Sprite;

// The base of every modal window. A window holds the curtain from its first frame, is on the stack from Open to Close,
// and is destroyed when its closing animation ends. It keeps itself centred, and swaps its layouts if it has two.
// Overrides of the engine's steps call these first.
class WindowController : public Component {
public:
  void Fields(FieldList& fields) override;

  // Without `push` the window stays off the stack and those below it stay in view.
  void Open(bool push = true);
  // Acts once; from then on the window takes no input and cannot be opened. A forced close skips the animation.
  void Close(bool forced = false);
  virtual void CloseViaBackButton(bool forced) { Close(forced); }
  bool IsOpened() const { return isOpened; }
  bool IsClosing() const { return closing; }

  // For the manager, while another window lies above this one.
  virtual void Hide();
  virtual void Show();

  std::string GetName() const;
  Ref<Node> GetBody() const { return node().FindChild("Body"); }
  Ref<Node> GetHeader() const { return node().FindChild("Header"); }

  Ref<Sprite> background;
  Ref<Node> header, body;
  Ref<Node> uiLandscape, uiPortrait;  // Either may be missing.
  bool showHider = true;              // Holds the curtain.
  bool needHide = true;               // Close takes it off the stack.
  bool isCenter = false;              // Stays where its template puts it.
  // Until it closes, the windows that open after it go under it: the back key's question is answered first.
  bool staysOnTop = false;

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  // When the opening animation has ended.
  virtual void OnOpened() {}
  // When the closing animation has ended; the node goes at the end of this frame.
  virtual void OnClosed() {}

  void InstantiateOpenDelegate();
  void InstantiateCloseDelegate();
  void OnFadeOutComplete();
  // Activates the layout for the screen's orientation and deactivates the other.
  void ShowCurrentLayout();
  // Both measure at the end of the frame.
  void Reposition();
  void ResizeBack();
  // Opens the window once what was filled in has had a few frames to take its size, centred on that.
  Task OpenWhenLaidOut();
  // Opens the window once this many frames have ended.
  Task OpenAfterEndsOfFrame(int count);
  // Binds a click that runs the callback, as it is then, and closes the window. The button may be missing.
  void CloseOnClick(Node* button, const Action* callback = nullptr);

  Action openDelegate, closeDelegate;  // Without these a window is destroyed as soon as it closes.
  bool orientable = false;
  ScreenOrientation orientationCurrent = Screen::orientation();
  bool isOpened = false;

private:
  void SetHidden(bool hidden);
  void LeaveManager();
  Task Center();
  Task FitBackground();

  bool holdsCurtain = false, closing = false;
};
