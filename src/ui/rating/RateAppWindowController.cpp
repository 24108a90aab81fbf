/*
 * Asks the player for a mark in stars and acts on it. A tapped star sets the mark and starts a
 * chain that lights the stars one by one; its callbacks move the arrow between the stars and the
 * rate button. The rate button takes a top mark to the store, while a lower one leads through a
 * question to support. Showing the window already counts as having asked, so that is saved on
 * loading.
 */
#include "ui/rating/RateAppWindowController.h"

#include "app/Main.h"
#include "app/texts/LocaleManager.h"
#include "app/util/QVExtension.h"
#include "base/Service.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "map/hud/MapUI.h"
#include "platform/Browser.h"
#include "platform/Environment.h"
#include "player/UserData.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(RateAppStarsController);
REGISTER_COMPONENT(RateAppArrowController);
REGISTER_COMPONENT(RateAppWindowController);
REGISTER_COMPONENT(RateAppButtonsView);
REGISTER_COMPONENT(RateAppButtonsConroller);

namespace {

// The path must match the layout of every star.
Node& GoldOf(const Node& star) { return star.Child("empty_star/gold_star"); }

}  // namespace

void WindowsManager::ShowRateApp(Action onRateDoneCallback) {
  CreateAndLoad<RateAppWindowController>("Windows/WindowRateApp", std::move(onRateDoneCallback));
}

void RateAppStarsController::Fields(FieldList& fields) { fields("stars", stars); }

void RateAppStarsController::OnCreate() {
  for (const Ref<Node>& star : stars) star->Get<Collider>().OnPressDown(this, [this, star] { OnStarClick(*star); });
}

void RateAppStarsController::OnStarClick(const Node& btn) {
  for (const Ref<Node>& star : stars) GoldOf(*star).SetActive(false);
  // The star's node name is its mark, so the names in the layout must be numbers; std::stoi throws
  // on other text.
  mark = std::stoi(btn.name);
  StartAnimation(0);
}

void RateAppStarsController::StartAnimation(int star) {
  // Called at every step, not just at the first: for a mark of 3 below the top it runs for star 0,
  // 1, 2 and 3. The callbacks must therefore bear repeating.
  Call(mark == kTopMark ? onStartFiveStarsAnimation : onStartLessFiveStarsAnimation);
  if (star < mark) {
    // The list must be in lighting order and hold at least as many stars as the mark; at() throws
    // beyond its end.
    Node& gold = GoldOf(*stars.at(star));
    gold.SetActive(true);
    // Restarted because the same star may have played its tweens for an earlier tap.
    for (const Ref<Tween>& tween : gold.FindAll<Tween>()) tween->Restart();
    After(DILAY_TIME, [this, star] { StartAnimation(star + 1); });
  } else if (mark == kTopMark) {
    Call(onFinishFiveStarsAnimation);
  }
}

void RateAppArrowController::Fields(FieldList& fields) {
  fields("nearToStar", nearToStarAnimator)("nearToButton", androidNearToButtonAnimator)("fade", alphaAnimator);
}

void RateAppArrowController::Show() { alphaAnimator->PlayForward(); }

void RateAppArrowController::Hide() { alphaAnimator->PlayBackwards(); }

// Each tween carries an arrow of its own, which shows only while it bobs.
void RateAppArrowController::StopMovingAnimations() {
  nearToStarAnimator->node().SetActive(false);
  androidNearToButtonAnimator->node().SetActive(false);
}

void RateAppArrowController::TryRestartAnimator(PositionTween& animator) {
  // The star steps ask for the same arrow again and again; leaving a running one alone keeps its
  // motion from jumping back.
  if (animator.IsActiveAndEnabled()) return;
  // Puts the other arrow away first, so that one shows at a time.
  StopMovingAnimations();
  animator.node().SetActive(true);
  animator.Restart();
}

void RateAppWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("starsController", starsController)("arrowController", arrowController);
}

void RateAppWindowController::Load(Action onRateDone) {
  // Noted on showing, whatever the player then does, so putting the window off also renews the
  // time.
  UserData::instance().lastShowRateApp = QVExtension::GetTimestamp();
  UserData::instance().Save(false);
  MapUI::SetNeedShowRateApp(false);
  onRateDoneCallback = std::move(onRateDone);
}

void RateAppWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  // ShowRateApp only creates and loads the window, so it opens itself here.
  Open(true);
  arrowController->StartNearToStarAnimation();
  // Captures the arrow's reference, not the window, as the arrow is all that the callbacks need.
  starsController->onStartFiveStarsAnimation = [arrow = arrowController] {
    arrow->Hide();
    arrow->StopMovingAnimations();
  };
  // Comes after the last star. The step before it has hidden the arrow, so it is shown again, now
  // at the button.
  starsController->onFinishFiveStarsAnimation = [arrow = arrowController] {
    arrow->Show();
    arrow->StartNearToButtonAnimation();
  };
  starsController->onStartLessFiveStarsAnimation = [arrow = arrowController] {
    arrow->Show();
    arrow->StartNearToStarAnimation();
  };
}

void RateAppWindowController::RateApp() {
  // A lower mark saves nothing and does not run onRateDoneCallback. This window stays open under
  // the question, and a refusal returns the player to it.
  if (starsController->MarkValue() < RateAppStarsController::kTopMark) {
    const LocaleManager& texts = LocaleManager::instance();
    WindowsManager::instance->ShowConfirm(
        texts.GetItem("confirm-app-rate-title"), texts.GetItem("confirm-app-rate-discription"),
        Bind(this, &RateAppWindowController::GoToQuorvelSupport), nullptr, "ConfirmRateApp");
    return;
  }
  UserData& user = UserData::instance();
  user.appRateDone = true;
  user.needShowRateApp = false;
  // Saved before the store is opened, since that takes the player out of the game.
  user.Save(false);
  GoToAppStore();
  // Runs after GoToAppStore has called Close, so the window must still exist at this point.
  Call(onRateDoneCallback);
}

void RateAppWindowController::GoToAppStore() {
  // The market scheme is the one that Android's store app answers to.
  Service<Browser>().Open("market://details?id=" + Service<Environment>().Setting("packageId").AsText());
  Close();
}

void RateAppWindowController::GoToQuorvelSupport() {
  Main::OpenSupportWebView();
  Close();
}

void RateAppButtonsView::Fields(FieldList& fields) { fields("laterButton", laterButton)("rateButton", rateButton); }

void RateAppButtonsConroller::Fields(FieldList& fields) {
  fields("windowController", windowController)("buttonsView", buttonsView);
}

void RateAppButtonsConroller::OnFirstFrame() {
  // Only closes: appRateDone stays as it was, so putting it off is not recorded as a rating.
  buttonsView->LaterButton().OnPressDown(this, [this] { windowController->Close(); });
  buttonsView->RateButton().OnPressDown(this, [this] { windowController->RateApp(); });
}
