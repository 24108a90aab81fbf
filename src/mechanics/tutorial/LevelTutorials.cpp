#include "mechanics/tutorial/LevelTutorials.h"

#include "app/audio/AudioManager.h"
#include "base/Log.h"
#include "board/PlayPanel.h"
#include "engine/Screen.h"
#include "engine/input/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "levelscene/boosts/BoostItemController.h"
#include "levelscene/boosts/BoostsPanelController.h"
#include "levelscene/hud/LevelUI.h"
#include "levelscene/windows/BoostWindows.h"
#include "mechanics/tutorial/TutorialHint.h"
#include "player/UserData.h"
#include "ui/windows/InterfacePanel.h"

REGISTER_COMPONENT(StandardTutorialLevel);
REGISTER_COMPONENT(BoostsTutorialLevel);

namespace {

constexpr int kBoostPanelDepth = 100, kAfterPlusDepth = 10, kPlusDepth = 9, kCountDepth = 105;
constexpr int kRaisedDepth = 100;

}  // namespace

// ---- The step tutorial

const TutorialStep* StandardTutorialLevel::CurrentStep() const {
  const auto index = static_cast<std::size_t>(currentTutorialStep);
  return index < tutorialData.steps.size() ? &tutorialData.steps[index] : nullptr;
}

void StandardTutorialLevel::ShowDialog() {
  TutorialHint::ignoreTouch = false;
  After(kStartDelay, [this] { Step(); });
}

void StandardTutorialLevel::Step() {
  EraseCallbacks();
  const TutorialStep* step = CurrentStep();
  if (!step) return;
  const Ref<TutorialHint> bubble = TutorialHint::Show(*step);
  ShowWuiArrow();
  const Ref<PlayPanel> board = PlayPanel::instance;
  if (step->waitUntilCellHit && board) {
    board->onHitCell.Add(this, &StandardTutorialLevel::ShowStepTutorialHint);
  } else if (step->waitUntilPlayProcessesDone && board) {
    board->OnPlayProcessesDone.Add(this, &StandardTutorialLevel::ShowStepTutorialHint);
  } else if (bubble) {
    bubble->onDestroy.Add(this, &StandardTutorialLevel::ShowStepTutorialHint);
  }
  ++currentTutorialStep;
}

void StandardTutorialLevel::ShowStepTutorialHint() {
  TutorialWUIArrowController::Remove(std::exchange(_wuiArrow, nullptr));
  if (currentTutorialStep < static_cast<int>(tutorialData.steps.size())) return Step();
  if (tutorialComplete) return;
  tutorialComplete = true;
  EraseCallbacks();
  if (TutorialHint::instance) TutorialHint::instance->Hide();
  ShowBoostsBar();
}

void StandardTutorialLevel::ShowWuiArrow() {
  const TutorialStep* step = CurrentStep();
  if (!step) return;
  TutorialWUIArrowController::Remove(std::exchange(_wuiArrow, nullptr));
  if (!step->highlightGui.empty()) _wuiArrow = TutorialWUIArrowController::Create(step->highlightGui);
}

void StandardTutorialLevel::EraseCallbacks() {
  if (const Ref<PlayPanel> board = PlayPanel::instance) {
    board->onHitCell.Remove(this, &StandardTutorialLevel::ShowStepTutorialHint);
    board->OnPlayProcessesDone.Remove(this, &StandardTutorialLevel::ShowStepTutorialHint);
  }
  if (TutorialHint::instance)
    TutorialHint::instance->onDestroy.Remove(this, &StandardTutorialLevel::ShowStepTutorialHint);
}

void StandardTutorialLevel::OnDestroy() {
  EraseCallbacks();
  TutorialWUIArrowController::Remove(std::exchange(_wuiArrow, nullptr));
}

// ---- The boosts tutorial

void BoostsTutorialLevel::OnCreate() {
  SetAutoRotation(false);
  SetupTutorialHint();
  // Shut from the start: the bar's first boost looks empty, and a tap on it before the lesson would buy it.
  barLocked = true;
  if (LevelUI::instance) LevelUI::instance->SetBoostsEnabled(false);
  TutorialLevel::OnCreate();
  if (tutorialComplete) {
    barLocked = false;
    // The script could not be used.
    ResetTutorialHint();
    SetAutoRotation(true);
  }
}

void BoostsTutorialLevel::SetAutoRotation(bool value) {
  if (value) {
    Screen::AllowRotation();
  } else {
    Screen::LockOrientation(Screen::orientation());
  }
}

void BoostsTutorialLevel::ShowDialog() {
  After("HightlightBoost", kHighlightDelay, [this] { HightlightBoost(); });
}

void BoostsTutorialLevel::OnFirstFrame() {
  if (tutorialComplete || !LevelUI::instance) return;
  LevelUI& hud = *LevelUI::instance;
  hud.SetBoostsActive(true);
  Ref<BoostsPanelController> bar = hud.PortraitBoostsPanel();
  if (!bar || bar->BoostsObjects().empty() || !bar->node().IsActiveInHierarchy()) bar = hud.LandscapeBoostsPanel();
  if (!bar || bar->BoostsObjects().empty() || !bar->BoostsObjects().front()) {
    Log::Error("The boosts tutorial finds no boost in the bar");
    CancelCall("HightlightBoost");
    instance = nullptr;
    GiveUp();
    ResetTutorialHint();
    SetAutoRotation(true);
    return;
  }
  boost = bar->BoostsObjects().front();
  if (boost->afterPlusWidget) depths.afterPlus = boost->afterPlusWidget->depth;
  if (boost->plusWidget) depths.plus = boost->plusWidget->depth;
  if (boost->countLabel) depths.count = boost->countLabel->depth;
  boost->SetupForTutorial();
  // Another boost bought meanwhile redraws the bar; the lesson's boost must still look empty, or a tap would arm it in
  // place of the purchase that the lesson waits for.
  UserData::instance().onBoostCountChange.Add(this, [this] {
    if (boost && !bought && !tutorialComplete) boost->SetupForTutorial();
  });
  hud.HideBoosts();
  barLocked = true;
}

void BoostsTutorialLevel::HightlightBoost() {
  if (!boost || !LevelUI::instance) return;
  barLocked = false;
  LevelUI::instance->ShowBoosts();
  currentTutorialStep = 0;
  TutorialHint::Show(tutorialData.steps[0], InterfacePanel().get());
  currentTutorialStep = 1;
  if (!boostPanel) {
    boostPanel = &boost->node().Add<Panel>();
    boostPanel->depth = kBoostPanelDepth;
  }
  if (boost->afterPlusWidget) boost->afterPlusWidget->depth = kAfterPlusDepth;
  if (boost->plusWidget) boost->plusWidget->depth = kPlusDepth;
  RefreshWUIHack(boost->node());
  boost->clickCallback.Remove(this, &BoostsTutorialLevel::OnFirstBoostClick);
  boost->clickCallback.Add(this, &BoostsTutorialLevel::OnFirstBoostClick);
  TutorialWUIArrowController::Remove(wuiArrow);
  wuiArrow = TutorialWUIArrowController::Create(boost->node().name);
}

// The bar's own handler has run first: with none of the boost held, it has opened the ask-boost window.
void BoostsTutorialLevel::OnFirstBoostClick(BoostItemController&) {
  const Ref<AskBoostWindowController> window = Scene::Find<AskBoostWindowController>();
  const Ref<Node> buy = window ? window->BuyButton() : nullptr;
  if (!buy) return;  // The bar did not take the tap; the boost stays waiting for the next.
  askWindow = window;
  waitingForPurchase = true;
  barLocked = true;
  LevelUI::instance->SetBoostsEnabled(false);

  // The window's purchase gives way to a free one, and the next step follows it.
  Collider& button = buy->Get<Collider>();
  button.onClick.Clear();
  button.onClick.Add(this, [this, window] {
    if (!boost) return;
    bought = true;
    boost->playerCount = 1;
    if (AudioManager::instance) AudioManager::instance->Play("buy");
    if (PlayPanel::instance) PlayPanel::instance->OnBoostClick(boost.get());
    if (window) window->Close(false);
  });
  for (const Ref<Widget>& widget : buy->FindAllBelow<Widget>(true)) widget->depth += kRaisedDepth;

  if (TutorialHint::instance) {
    if (const Ref<Node> blind = TutorialHint::instance->Blind()) {
      // The blind goes over the window and the buy button over the blind. It stands beside the window rather than in
      // it, or the window would centre itself on the blind's frame too.
      const Ref<Panel> windowPanel = window->node().Find<Panel>();
      const int windowDepth = windowPanel ? windowPanel->depth : 0;
      for (const Ref<Widget>& widget : blind->FindAllBelow<Widget>(true)) widget->depth = kRaisedDepth;
      if (const Ref<Node> parent = window->node().parent()) blind->SetParent(parent.get(), Keep::World);
      windowBlind = blind;
      blind->GetOrAdd<Panel>().depth = windowDepth + 1;
      buy->GetOrAdd<Panel>().depth = 2;
      RefreshWUIHack(*blind);
      RefreshWUIHack(*buy);
    }
  }
  boost->clickCallback.Remove(this, &BoostsTutorialLevel::OnFirstBoostClick);
  button.onClick.Add(this, [this] { OnMarketClick(); });
  TutorialWUIArrowController::Remove(std::exchange(wuiArrow, nullptr));
}

// The board enables the bar whenever it calms; between the lesson's taps it stays shut, or a tap there would buy the
// boost for real coins.
void BoostsTutorialLevel::KeepBarShut() {
  if (barLocked && LevelUI::instance) LevelUI::instance->SetBoostsEnabled(false);
}

void BoostsTutorialLevel::OnFrame() {
  KeepBarShut();
  // A window closed without buying (its close button, the back key, asking a friend, signing in) leads back to the
  // highlighted boost, for the player to try again.
  if (!waitingForPurchase || askWindow || bought) return;
  OnAskBoostClosed();
}

void BoostsTutorialLevel::OnAskBoostClosed() {
  DropWindowBlind();
  waitingForPurchase = false;
  barLocked = false;
  if (!boost) return;
  boost->SetupForTutorial();
  HightlightBoost();
}

void BoostsTutorialLevel::OnMarketClick() {
  if (!boost || !bought) return;
  DropWindowBlind();
  waitingForPurchase = false;
  askWindow = nullptr;
  barLocked = false;
  LevelUI::instance->ShowBoosts();
  TutorialHint::Show(tutorialData.steps[1], InterfacePanel().get());
  if (const Ref<BoostsPanelController> bar = Scene::Find<BoostsPanelController>()) bar->UnactiveAll();
  if (PlayPanel::instance) PlayPanel::instance->Resume();
  RefreshWUIHack(boost->node());
  if (boost->countLabel) boost->countLabel->depth = kCountDepth;
  boost->clickCallback.Add(this, &BoostsTutorialLevel::OnSecondBoostClick);
  wuiArrow = TutorialWUIArrowController::Create(boost->node().name);
  // It shows the one bought, in place of the plus.
  if (boost->plus) boost->plus->SetActive(false);
  if (boost->countLabel) {
    boost->countLabel->SetText(std::to_string(boost->playerCount));
    boost->countLabel->node().SetActive(true);
    if (const Ref<Node> badge = boost->countLabel->node().parent()) badge->SetActive(true);
  }
}

// The bar's own handler has armed the boost, which the player now holds one of.
void BoostsTutorialLevel::OnSecondBoostClick(BoostItemController&) {
  if (!PlayPanel::instance || PlayPanel::instance->ActiveBoost().get() != boost.get()) return;
  LevelUI::instance->HideBoosts();
  LevelUI::instance->SetBoostsEnabled(false);
  barLocked = true;
  if (TutorialHint::instance) Destroy(TutorialHint::instance->Blind().get());
  currentTutorialStep = 2;
  TutorialHint::Show(tutorialData.steps[2]);
  PlayPanel::instance->onHitCell.Add(this, &BoostsTutorialLevel::OnFinish);
  boost->clickCallback.Remove(this, &BoostsTutorialLevel::OnSecondBoostClick);
  TutorialWUIArrowController::Remove(std::exchange(wuiArrow, nullptr));
}

void BoostsTutorialLevel::OnFinish() {
  if (PlayPanel::instance) PlayPanel::instance->onHitCell.Remove(this, &BoostsTutorialLevel::OnFinish);
  finished = true;
  ResetTutorialHint();
  After(TIME_BEFORE_CLOSING, [this] { Complete(); });
}

void BoostsTutorialLevel::Complete() {
  if (TutorialHint::instance) {
    Destroy(TutorialHint::instance->Blind().get());
    TutorialHint::instance->Hide();
  }
  tutorialComplete = true;
  barLocked = false;
  if (LevelUI::instance) LevelUI::instance->ShowBoosts();
  instance = nullptr;
  RestoreBoostRenderSettings();
  SetAutoRotation(true);
}

void BoostsTutorialLevel::RestoreBoostRenderSettings() {
  if (!boost) return;
  if (boostPanel) DestroyNow(boostPanel.get());
  boostPanel = nullptr;
  if (boost->afterPlusWidget) boost->afterPlusWidget->depth = depths.afterPlus;
  if (boost->plusWidget) boost->plusWidget->depth = depths.plus;
  if (boost->countLabel) {
    boost->countLabel->depth = depths.count;
    if (const Ref<Node> badge = boost->countLabel->node().parent()) badge->SetActive(true);
  }
  if (boost->afterPlus) boost->afterPlus->SetActive(true);
  boost->UpdateCount();
  RefreshWUIHack(boost->node());
}

// Beside the window rather than in it, the dusk would outlive it and dim the level for good.
void BoostsTutorialLevel::DropWindowBlind() {
  if (const Ref<Node> blind = std::exchange(windowBlind, nullptr)) Destroy(blind.get());
}

void BoostsTutorialLevel::SetupTutorialHint() {
  TutorialHint::ignoreTouch = true;
  TutorialHint::decrementAlphaCoeficient = 1000;
  TutorialHint::hideTime = std::numeric_limits<float>::max();
}

void BoostsTutorialLevel::ResetTutorialHint() {
  TutorialHint::ignoreTouch = false;
  TutorialHint::decrementAlphaCoeficient = TutorialHint::kDefaultAlphaStep;
  TutorialHint::hideTime = 2.5f;
}

void BoostsTutorialLevel::RefreshWUIHack(Node& target) {
  if (!target.IsActive()) return;
  target.SetActive(false);
  target.SetActive(true);
}

void BoostsTutorialLevel::OnDestroy() {
  if (PlayPanel::instance) PlayPanel::instance->onHitCell.Remove(this, &BoostsTutorialLevel::OnFinish);
  if (boost) {
    boost->clickCallback.Remove(this, &BoostsTutorialLevel::OnFirstBoostClick);
    boost->clickCallback.Remove(this, &BoostsTutorialLevel::OnSecondBoostClick);
  }
  ResetTutorialHint();
  SetAutoRotation(true);
}
