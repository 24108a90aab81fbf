/*
 * Shows the rules as a strip of pages that can be dragged. The panel builds its pages from one
 * model node, moves the strip with the drag and, once the pointer is up, eases it to a page frame
 * by frame. The settled position is static, so the sideways and upright panels share it. The
 * screen around them switches between the two panels and runs the top bar, and a separate window
 * has only a working close button.
 */
#include "ui/help/HelpUI.h"

#include "app/scenes/SceneManager.h"
#include "app/texts/LocaleManager.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/windows/MapGestures.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(HelpPanel);
REGISTER_COMPONENT(HelpUI);
REGISTER_COMPONENT(HelpWindowController);

namespace {

constexpr int kPages = 5;
constexpr float kOverscroll = 200;  // How far the strip can be pulled past either end.
// Shares of the remaining distance covered in one frame, so the strip slows down as it nears its
// page.
constexpr float kSettling = 0.3f, kSettlingFromOverscroll = 0.1f;

}  // namespace

void WindowsManager::ShowHelpScene() { ShowWindow("Windows/HelpPanel"); }

void HelpPanel::Fields(FieldList& fields) {
  fields("back", back)("textHelp", textHelp)("helpWindowTitle", helpWindowTitle)("picture", picture);
  fields("windowHelp", windowHelp)("contentWindows", contentWindows)("distanceWindow", distanceWindow);
}

void HelpPanel::OnCreate() {
  back->onDrag.Add(this, &HelpPanel::ScrollerWindows);
  UpdateOrientation();
  // Each page is written into the model before it is copied. The model itself is page 1, so it is
  // filled last; filled earlier, it would keep the texts of page 5. With a distance of 500 the
  // copies stand 500, 1000, 1500 and 2000 to the right.
  for (int number = 2; number <= kPages; ++number) {
    FillPage(number);
    Instantiate(*windowHelp, contentWindows).position.x += distanceWindow * static_cast<float>(number - 1);
  }
  FillPage(1);
}

void HelpPanel::FillPage(int number) {
  // The node's name doubles as the stem of the text keys: page 3 uses "help_3_title" and
  // "help_3_description".
  windowHelp->name = fmt::format("help_{}", number);
  helpWindowTitle->SetText(
      fmt::format("{}. {}", number, LocaleManager::instance().GetItem(windowHelp->name + "_title")));
  textHelp->SetKey(windowHelp->name + "_description");
  // The zero is part of the text, so the pattern gives two digits only up to page 9.
  picture->SetSprite(fmt::format("Tutorial/pic_help_0{}", number));
}

float HelpPanel::lastPageX() const { return -distanceWindow * (kPages - 1); }

void HelpPanel::ScrollerWindows(Vec2 delta) {
  float& x = contentWindows->position.x;
  // The position is tested before the move, so one long step may pass the limit; further drags are
  // then ignored until the strip has settled back.
  if (x > lastPageX() - kOverscroll && x < kOverscroll) x += delta.x;
}

void HelpPanel::OnFrame() {
  const float x = contentWindows->position.x;
  if (Input::PointerHeld() || x == contentPositionX) return;
  // At x = -730 and a distance of 500 the quotient is 1.46, which rounds to index 1, the page at
  // -500. The clamp keeps a pulled strip on the first or last page.
  WindowMovedCentr(std::clamp(static_cast<int>(std::lrint(-x / distanceWindow)), 0, kPages - 1));
}

void HelpPanel::WindowMovedCentr(int roundPos) {
  float& x = contentWindows->position.x;
  const float pageX = -distanceWindow * static_cast<float>(roundPos);
  if (roundPos == 0 || std::rint(x) == pageX) {
    // The exact value is stored in both, so the equality test in OnFrame ends the settling. Index
    // 0 jumps here at once, without easing.
    x = contentPositionX = pageX;
  } else {
    x = Lerp(x, pageX, x < lastPageX() - kOverscroll ? kSettlingFromOverscroll : kSettling);
  }
}

void HelpUI::Fields(FieldList& fields) {
  BaseUI::Fields(fields);
  fields("landscapeUI", landscapeUI)("portraitUI", portraitUI)("backBtn", backBtn);
  topBar.Fields(fields);
}

void HelpUI::OnCreate() {
  backBtn->onClick.Add(this, &HelpUI::Close);
  topBar.ListenToButtons(*this);
  // Chooses the panel already at creation; BaseUI::OnFirstFrame calls the same override again.
  UpdateOrientation(Screen::orientation());
}

void HelpUI::OnFirstFrame() {
  BaseUI::OnFirstFrame();
  topBar.FollowCounters(*this);
}

// The panel is the scene's, so unlike the base this neither scales nor publishes it.
void HelpUI::UpdateOrientation(ScreenOrientation /*newOrientation*/) {
  landscapeUI->SetActive(!Screen::IsPortrait());
  portraitUI->SetActive(Screen::IsPortrait());
  (Screen::IsPortrait() ? portraitUI : landscapeUI)->Get<HelpPanel>().UpdateOrientation();
}

void HelpUI::UpdateLifeTime() {
  constexpr float kSlideSeconds = 0.3f;
  TopBarControls::UpdateLifeTime(*this, topBar.lifeTimeLabel, [this](Vec3 place) {
    // Moves the label's parent, so what stands around the time moves along. The label is not null
    // here, because the slide runs after that check.
    TweenTo<PositionTween>(*topBar.lifeTimeLabel->node().parent(), place, kSlideSeconds, Curve::Smooth());
  });
}

void HelpUI::Close() {
  SceneManager::instance->ShowSplash();
  // The flag is static and would otherwise outlast the screen.
  isShowHelp = false;
  MapGestures::Resume();
  node().SetActive(false);
  Destroy(node());
  SceneManager::instance->HideSplash();
}

void HelpWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("closeBtn", closeBtn)("mainRulesBtn", mainRulesBtn);
  fields("combinations_1_Btn", combinations_1_Btn)("combinations_2_Btn", combinations_2_Btn);
  fields("levelTypes_1_Btn", levelTypes_1_Btn)("levelTypes_2_Btn", levelTypes_2_Btn);
}

void HelpWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  closeBtn->OnPressDown(this, [this] {
    // Leaving this window also brings up the map scene.
    Close();
    SceneManager::instance->ShowMap();
  });
}
