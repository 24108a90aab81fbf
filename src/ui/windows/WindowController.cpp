#include "ui/windows/WindowController.h"

#include <cmath>

#include "app/scenes/SceneManager.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/input/Collider.h"
#include "engine/motion/Tween.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "ui/widgets/InterfaceSound.h"
#include "ui/windows/MapGestures.h"
#include "ui/windows/WindowAnimation.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(WindowController);

void WindowController::Fields(FieldList& fields) {
  fields("background", background)("header", header)("body", body);
  fields("uiLandscape", uiLandscape)("uiPortrait", uiPortrait);
  fields("showHider", showHider)("needHide", needHide)("isCenter", isCenter);
}

void WindowController::OnCreate() {
  InstantiateOpenDelegate();
  InstantiateCloseDelegate();
}

void WindowController::InstantiateOpenDelegate() { openDelegate = Bind(this, &WindowController::OnOpened); }

void WindowController::InstantiateCloseDelegate() { closeDelegate = Bind(this, &WindowController::OnFadeOutComplete); }

void WindowController::OnFirstFrame() {
  if (showHider && !closing) {
    WindowsManager::instance->CloseTheCurtain(node().parent());
    holdsCurtain = true;
  }
  orientationCurrent = Screen::orientation();
  orientable = uiLandscape && uiPortrait;
  if (orientable) return;
  if (const Ref<Node> layout = uiLandscape ? uiLandscape : uiPortrait) layout->SetActive(true);
  Reposition();
}

void WindowController::OnFrame() {
  if (std::exchange(orientationCurrent, Screen::orientation()) == Screen::orientation()) return;
  if (!orientable) {
    Reposition();
    return;
  }
  if (!uiLandscape || !uiPortrait) {
    Log::Info("uiLandscape или uiPortrait равны null");
    return;
  }
  SceneManager::instance->ShowSplash();
  ShowCurrentLayout();
  Reposition();
  SceneManager::instance->HideSplash();
}

void WindowController::ShowCurrentLayout() {
  const bool upright = Screen::IsPortrait();
  (upright ? uiLandscape : uiPortrait)->SetActive(false);
  (upright ? uiPortrait : uiLandscape)->SetActive(true);
}

void WindowController::Open(bool push) {
  if (closing) return;
  WindowsManager& windows = *WindowsManager::instance;
  // Emptying the stack drops every hold, also that of a window that was still loading. It would get no input.
  if (holdsCurtain && !windows.curtain) windows.CloseTheCurtain(node().parent());
  if (push && !isOpened) windows.AddOpenedWindow(this);
  PlayInterfaceSound("window_open");
  isOpened = true;
  MapGestures::Suspend();
  if (const Ref<WindowAnimation> animation = node().Find<WindowAnimation>()) {
    animation->Open(std::exchange(openDelegate, nullptr));
  } else if (openDelegate) {
    AfterFrames(1, std::exchange(openDelegate, nullptr));
  }
  // Opened under another window, it stays unseen until that one goes.
  if (push && !windows.OpenedWindows().empty() && windows.OpenedWindows().back() != this) Hide();
}

void WindowController::Close(bool forced) {
  if (std::exchange(closing, true)) return;
  isOpened = false;
  for (const Ref<Collider>& control : node().FindAllBelow<Collider>(true)) control->SetEnabled(false);
  LeaveManager();
  PlayInterfaceSound("window_close");
  const Ref<WindowAnimation> animation = node().Find<WindowAnimation>();
  if (forced || !closeDelegate || !animation) {
    OnFadeOutComplete();
  } else {
    animation->Close(std::exchange(closeDelegate, nullptr));
  }
}

void WindowController::LeaveManager() {
  WindowsManager& windows = *WindowsManager::instance;
  if (needHide) windows.RemoveOpenedWindow(this);
  if (std::exchange(holdsCurtain, false)) {
    windows.OpenTheCurtain();
  } else {
    windows.RemoveIdleCurtain();
  }
  if (windows.curtainCounter == 0 && windows.OpenedWindows().empty()) MapGestures::Resume();
}

void WindowController::OnFadeOutComplete() {
  Destroy(node());
  OnClosed();
}

void WindowController::CloseOnClick(Node* button, const Action* callback) {
  if (!button) return;
  button->Get<Collider>().onClick.Add(this, [this, callback] {
    if (callback) Call(*callback);
    Close(false);
  });
}

void WindowController::Hide() { SetHidden(true); }

void WindowController::Show() { SetHidden(false); }

void WindowController::SetHidden(bool hidden) {
  node().alpha = hidden ? 0 : 1;
  if (const Ref<WindowAnimation> animation = node().Find<WindowAnimation>()) animation->SetHidden(hidden);
}

std::string WindowController::GetName() const {
  std::string name = Text::Replace(TypeName(typeid(*this)), "WindowController", "");
  if (!orientable) return name;
  return name + (orientationCurrent == ScreenOrientation::Portrait ? "Portrait" : "Landscape");
}

void WindowController::Reposition() {
  if (!isCenter) Run(Center());
}

Task WindowController::Center() {
  co_await EndOfFrame();
  const Ref<PositionTween> slide = node().Find<PositionTween>();
  if (!slide || !slide->enabled()) node().position = {-WidgetBounds(node()).center() * Vec2(node().scale), 0};
}

void WindowController::ResizeBack() { Run(FitBackground()); }

Task WindowController::OpenWhenLaidOut() {
  co_await NextFrame(2);
  Reposition();
  co_await NextFrame(2);
  Open(true);
}

Task WindowController::OpenAfterEndsOfFrame(int count) {
  co_await EndOfFrame(count);
  Open(true);
}

Task WindowController::FitBackground() {
  constexpr float kMargin = 35;
  co_await EndOfFrame();
  if (!header) header = GetHeader();
  if (!body) body = GetBody();
  if (const Ref<Node> back = node().FindChild("Background"); back && !background) background = back->Find<Sprite>();
  if (!header || !body || !background) co_return;
  const float height = WidgetBounds(*header).height() + WidgetBounds(*body).height() + kMargin;
  background->size.y = std::trunc(height / background->node().scale.y);
}
