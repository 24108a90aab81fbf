#pragma once

#include "ui/windows/WindowController.h"

class Button;
class DownloadTexture;
class Label;

// Neither of these windows is opened: each shows from its first frame and holds the curtain, off the stack.

// One layout of the promo window.
class PromoWindowUI : public Component {
public:
  void Fields(FieldList& fields) override;

  void SetTitle(const std::string& heading);
  void SetText(const std::string& body);

  Action onConfirmClickEvent;

protected:
  void OnFirstFrame() override;

private:
  Ref<Label> title, text;
  Ref<Button> confirmBtn;
};

// A title and a text with one button. It goes without a closing animation.
class PromoWindowController : public WindowController {
public:
  void Load(const std::string& title, const std::string& text);
  void OnConfirmClick() { Close(); }

protected:
  void OnCreate() override;
  void OnFirstFrame() override;

private:
  Ref<PromoWindowUI> uiLandscapeController, uiPortraitController;
};

// One downloaded picture. Both of its buttons close it.
class NewsWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;

  void Load(const std::string& newsUrl);

protected:
  void OnFirstFrame() override;

private:
  Ref<Node> cancelButton, nextButton;
  Ref<DownloadTexture> news;
};
