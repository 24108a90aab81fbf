/*
 * Runs the player's boosts, from the click that arms one to the moment its button is let go.
 * `activeBoost` holds the armed button: some boosts act within that click, while others wait for a
 * cell and fly a wand to it, or carry a gem by hand to a second cell. Effects that take time keep
 * the board under an interaction lock until their changes are made, because releasing the last
 * lock runs the calm step on the spot. An undo rebuilds the views from the snapshots in
 * `saveList`.
 */
#include "app/texts/LocaleManager.h"
#include "app/util/QVExtension.h"
#include "app/view/ViewHelpers.h"
#include "base/Log.h"
#include "board/PlayPanel.h"
#include "board/rules/CellSets.h"
#include "board/views/CellView.h"
#include "board/views/CellsLayer.h"
#include "board/views/GemView.h"
#include "board/views/GemsLayer.h"
#include "board/views/content/ContentHelper.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "levelscene/boosts/BoostItemController.h"
#include "levelscene/boosts/BoostStickController.h"
#include "levelscene/boosts/BoostsPanelController.h"
#include "levelscene/hud/LevelUI.h"
#include "player/UserData.h"
#include "player/analytics/LogTable.h"
#include "ui/windows/WindowsManager.h"

namespace {

constexpr float kEffectDepth = -9;
constexpr float kVortexGuardTime = 0.1f, kFireDropsGuardTime = 0.3f;

// A board may be played without its HUD, as in the tests.
void DeselectBar() {
  if (!LevelUI::instance) return;
  LevelUI::instance->LandscapeBoostsPanel()->UnactiveAll();
  LevelUI::instance->PortraitBoostsPanel()->UnactiveAll();
}

void EnableBar(bool enabled) {
  if (LevelUI::instance) LevelUI::instance->SetBoostsEnabled(enabled);
}

bool HoldsUnshieldedCoin(const CellData* cell) {
  return cell->HoldsGem(GemLibrary::ID_COIN) && !cell->hasFetter && !cell->shell && !cell->shellColor;
}

// Accepts null, which `ReleaseMovingGem` relies on: either the caught or the target cell may not
// have been chosen.
bool CanBeMovedByHand(const CellData* cell) {
  return cell && cell->enabled && cell->gem && !cell->gem->isRune() && !cell->hasFetter;
}

// Up to two different cells.
CellList DrawFireDropTargets(const CellListData& grid) {
  const CellList eligible = CellsWhere(grid.list, [](const CellData* cell) {
    return cell->gem && !cell->isMechanicsBody && !HoldsUnshieldedCoin(cell);
  });
  CellList targets;
  // Draws positions over the whole grid and throws away unfit or repeated ones. With a single
  // eligible cell the cap stops the loop at one target, where a fixed 2 would go on forever.
  while (Count(targets) < std::min(2, Count(eligible))) {
    const int row = Quorvel::Random::Range(0, grid.rowCount);
    CellData* cell = grid.At(row, Quorvel::Random::Range(0, grid.colCount));
    if (Contains(eligible, cell) && !Contains(targets, cell)) targets.push_back(cell);
  }
  return targets;
}

}  // namespace

// ---- Arming

void PlayPanel::OnBoostClick(BoostItemController* boostItem) {
  AfterStartBoostActivated(boostItem);
  if (const auto wand = boostItem->BoostStick()) wand->TryShow();
}

void PlayPanel::AfterStartBoostActivated(BoostItemController* boostItem) {
  if (!interactionAllowed()) return;
  // A second click on the armed button disarms it. Nothing is spent, because a boost that waits
  // for a target is paid for only once one has been chosen.
  if (activeBoost.get() == boostItem) return SetActiveBoost(nullptr);
  KillSelection();
  activeBoost = boostItem;
  level->useBoost = true;

  switch (boostItem->boostData()->id) {
    case BoostLibrary::ID_GHOST_FIRE: return onGhostFireChooseCell();
    case BoostLibrary::ID_IN_GAME_ADDITIONAL_TURNS: return ProcessBoostAddTurns();
    case BoostLibrary::ID_MYSTICAL_VORTEX: return ProcessBoostMysticalVortex();
    case BoostLibrary::ID_FIRE_DROPS: return ProcessBoostFireDrops();
    case BoostLibrary::ID_NUT_CRACKER: return ProcessNutCrackerBoost();
    default: return;  // The others need nothing more here.
  }
}

void PlayPanel::ResetActiveBoost() {
  if (!activeBoost) return;
  HideMovingGem();
  activeBoost = nullptr;
  movingBoostActionCount = 0;
}

void PlayPanel::SpendBoost(int boostId) {
  UserData::instance().DecrementBoost(boostId);
  LogTable::AddTransactionSpend(level->levelLib->id, boostId);
}

// ---- The boosts that are aimed with a wand

void PlayPanel::FlyWandTo(CellData* cell, Action onArrival) {
  AddInteractionLock("Wand");
  // Without a bar on screen there is no wand to fly.
  const Ref<BoostStickController> wand = activeBoost->BoostStick();
  // The arrival then runs inside this call, so a caller must leave nothing to do after
  // `FlyWandTo`.
  if (!wand) return onArrival();
  wand->AnimateToCell(cellsLayer->ViewOf(cell), Bind(this, std::move(onArrival)));
}

void PlayPanel::PutWandAway() {
  // Disarmed before the release, so that the calm step, which may run inside it, no longer finds
  // the boost armed.
  ResetActiveBoost();
  RemoveInteractionLock("Wand");
  DeselectBar();
}

void PlayPanel::ProcessBoostGhostFireHit(CellData* targetCell, Action callback) {
  if (TutorialForbids(targetCell) || HoldsUnshieldedCoin(targetCell)) return;
  PlaySound("destroy_gem_whip");
  // Paid before the wand sets off, whereas `StrikeWithWand` pays on arrival. The lock then lasts
  // through the flight and the strike animation, until `strike` puts the wand away.
  SpendBoost(BoostLibrary::ID_GHOST_FIRE);
  const auto strike = [this, callback] {
    onHitCell();
    callback();
    needSave = true;
    AskForBubbleMatchCheck(true);
    PutWandAway();
  };
  FlyWandTo(targetCell, [=, this] { gemsLayer->AnimateGhostFireHit(targetCell, strike); });
}

void PlayPanel::ProcessBoostTransformToLine(CellData* targetCell) {
  if (!IsPlainSimpleGem(targetCell->gem)) return;
  FlyWandTo(targetCell, [this, targetCell] {
    SpendBoost(BoostLibrary::ID_MAGIC_WAND);
    TurnIntoRandomLine(targetCell->gem);
    SaveLevelState();
    PutWandAway();
  });
}

// The shared course of the boosts that strike one cell. The wand's lock goes soon after `effect`
// has returned, so an effect that goes on longer has to hold a lock of its own.
void PlayPanel::StrikeWithWand(CellData* cell, int boostId, Action effect) {
  FlyWandTo(cell, [this, boostId, effect = std::move(effect)] {
    PlaySound("destroy_gem_whip");
    SpendBoost(boostId);
    onHitCell();
    effect();
    needSave = true;
    PutWandAway();
  });
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the wand's arrival handler owns the effect

void PlayPanel::ProcessBoostMagicCross(CellData* targetCell) {
  if (HoldsUnshieldedCoin(targetCell)) return;
  StrikeWithWand(targetCell, BoostLibrary::ID_MAGIC_CROSS,
                 [=, this] { ProcessSimpleCrossComboEffect(targetCell, {}); });
}

void PlayPanel::ProcessColorBombBoost(CellData* targetCell) {
  if (!IsPlainSimpleGem(targetCell->gem)) return;
  StrikeWithWand(targetCell, BoostLibrary::ID_COLOR_BOMB, [=, this] {
    // `TryTransformGem` needs a list that it may change. The target alone is in it, and the list
    // is dropped afterwards, so nothing here hits its cells.
    CellList cells{targetCell};
    TryTransformGem(targetCell, cells, GemLibrary::instance->colorBombItem(), false);
  });
}

// ---- Moving gems

void PlayPanel::ProcessBoostMovingGemsCatching(CellData* targetCell) {
  ++movingBoostActionCount;
  if (!CanBeMovedByHand(targetCell)) return;
  // The first cell given becomes the caught one and a later, different one the target. Given A, A
  // and then B, A stays caught throughout and B is the target; a further C would replace B.
  swapAllowed = targetCell->TestAllowsSwapOutGem();
  (catchedCell && catchedCell != targetCell ? movingGemTargetCell : catchedCell) = targetCell;
}

void PlayPanel::ReleaseMovingGem() {
  // Forgotten on every release, while the caught cell stays. A release over no fitting target
  // therefore spends nothing and keeps the gem in the hand.
  CellData* target = std::exchange(movingGemTargetCell, nullptr);
  if (!TakesInput() || !CanBeMovedByHand(catchedCell)) return;
  if (!CanBeMovedByHand(target)) return ShowMagnifier();

  Log::Info("OnPressUp ID_MOVING_GEMS");
  SpendBoost(BoostLibrary::ID_MOVING_GEMS);
  // Cleared directly, because `ResetActiveBoost` would put the held gem back to its resting size
  // before the swap is drawn. `MakeMovingGemsSwap` does that when its animation ends.
  activeBoost = nullptr;
  swapAllowed = false;
  MakeMovingGemsSwap(std::exchange(catchedCell, nullptr), target);
  DeselectBar();
}

void PlayPanel::MakeMovingGemsSwap(CellData* catchedGemCell, CellData* targetGemCell) {
  AddInteractionLock("MakePawSwap");
  const GemPtr caught = catchedGemCell->gem, other = targetGemCell->gem;
  gemsLayer->AnimateMovingGemsSwap(caught, other, [=, this] {
    // First, because a match may change the look of the gem that was held.
    HideMovingGem();
    GemListData::SwapCellGems(caught, other);
    // The cells go in crosswise: the caught gem now stands in the target cell. The answer is not
    // used, so this method lets the swap stand even without a match.
    TryProcessMatchSwap(caught, other, targetGemCell, catchedGemCell);
    needSave = true;
    AskForBubbleMatchCheck(true);
    RemoveInteractionLock("MakePawSwap");
  });
}

void PlayPanel::ShowMagnifier() {
  constexpr float kHandScale = 130, kHeldScale = 0.3f, kHeldColorBombScale = 0.4f;
  const Ref<GemView> view = catchedCell ? ViewOf(catchedCell->gem) : nullptr;
  if (magnifierCursor || !view) return;
  magnifierCursor = Instantiate(*ContentHelper::instance->Effects().boostMovingGemsHand, &view->node());
  magnifierCursor->position = {0, 0, kEffectDepth};
  magnifierCursor->scale = {kHandScale, kHandScale, 1};

  // Only the main part of a special gem shrinks; a line gem's stripes go with its gem.
  Node& gem = view->node();
  shrunkView = &gem;
  if (gem.Child("gem").IsActive()) {
    for (const std::string_view name : {"gem", "polosatic_front", "polosatic_back"}) {
      if (Node& part = gem.Child(name); part.IsActive()) part.SetScale(kHeldScale);
    }
  } else if (gem.Child("bomb").IsActive()) {
    gem.Child("bomb").SetScale(kHeldScale);
  } else if (gem.Child("colorBomb").IsActive()) {
    gem.Child("colorBomb").SetScale(kHeldColorBombScale);
  }
}

void PlayPanel::HideMovingGem() {
  // The sizes at which a gem view rests, whatever it shows.
  constexpr std::pair<std::string_view, float> kRestScales[] = {
      {"gem", 0.55f}, {"polosatic_back", 0.5f}, {"polosatic_front", 0.5f}, {"bomb", 0.55f}, {"colorBomb", 0.6f}};
  // Taking the view out makes a repeated call skip the scaling. It is remembered apart from
  // `catchedCell`, which is already null when a swap ends.
  if (const Ref<Node> view = std::exchange(shrunkView, nullptr)) {
    for (const auto& [name, scale] : kRestScales) view->Child(name).SetScale(scale);
  }
  HideMagnifier();
}

void PlayPanel::HideMagnifier() {
  catchedCell = movingGemTargetCell = nullptr;
  Destroy(std::exchange(magnifierCursor, nullptr).get());
}

// ---- The boosts that act at once

void PlayPanel::ProcessBoostAddTurns() {
  const BoostPtr boost = activeBoost->boostData();
  SpendBoost(boost->id);
  level->ApplyRestrictionBoost(*boost, boost->effectCounter);
  activeBoost = nullptr;
  SaveLevelState();
  DeselectBar();
}

void PlayPanel::ApplyGuarded(int boostId, float guardTime, void (PlayPanel::*effect)()) {
  // Tests and raises the flag in one step, so a second use within the guard time is not paid for.
  // The vortex and the fire drops share the flag and so block each other. It falls by the clock,
  // not with the end of the effect.
  if (!std::exchange(isOnActiveBoost, true)) {
    EnableBar(false);
    SpendBoost(boostId);
    (this->*effect)();
    After(guardTime, [] { isOnActiveBoost = false; });
    activeBoost = nullptr;
  }
  DeselectBar();
}

void PlayPanel::ProcessBoostMysticalVortex() {
  ApplyGuarded(BoostLibrary::ID_MYSTICAL_VORTEX, kVortexGuardTime, &PlayPanel::ShuffleGems);
}

void PlayPanel::ProcessNutCrackerBoost() {
  EnableBar(false);
  AddInteractionLock("ProcessBoostNutCracker");
  SpendBoost(BoostLibrary::ID_NUT_CRACKER);
  Run(CrackNuts());
}

Task PlayPanel::CrackNuts() {
  constexpr float kDepth = -101, kWindUp = 1, kWorkTime = 0.5f, kReturnTime = 0.5f;
  const Ref<Node> cracker = Instantiate("Mechanics/NutCracker", &node());
  const Ref<PositionTween> flight = cracker->Get<PositionTween>();
  // Runs before the flight in and again before the way back, since the button may have moved
  // meanwhile. Without a button the earlier start point stands.
  const auto aimAtButton = [&] {
    // A turn of the screen may have left the boost without a button.
    if (!activeBoost) return;
    const Vec3 button = WuiHelper::WUIToSk2dWorldPoint(activeBoost->node().worldPosition());
    flight->from = {node().toWorld().Inverse().Apply(Vec2(button)), kDepth};
  };
  aimAtButton();
  flight->to = {Vec2(GetPlayPanelLocalCenter()), kDepth};
  flight->Restart();
  const CellList nuts = CellsWhere(
      level->cells.list, [](const CellData* cell) { return cell->gem && cell->gem->IsNut && !cell->hasFetter; });

  co_await Seconds(kWindUp);
  for (CellData* cell : nuts) CheckNeedHitCell(cell);

  co_await Seconds(kWorkTime);
  aimAtButton();
  flight->PlayBackwards();
  if (const auto animator = cracker->Find<Animator>()) animator->SetEnabled(false);
  if (const auto shrink = cracker->Find<ScaleTween>()) shrink->SetEnabled(true);

  co_await Seconds(kReturnTime);
  ResetActiveBoost();
  needSave = true;
  DeselectBar();
  Destroy(*cracker);
  RemoveInteractionLock("ProcessBoostNutCracker");
}

void PlayPanel::ProcessBoostFireDrops() {
  ApplyGuarded(BoostLibrary::ID_FIRE_DROPS, kFireDropsGuardTime, &PlayPanel::ActiveFireDrops);
}

void PlayPanel::ActiveFireDrops() {
  constexpr int kLongestGap = 40;  // Hundredths of a second.
  fireDrops.clear();
  for (CellData* target : DrawFireDropTargets(level->cells)) {
    // Each drop's lock is taken before the first launch, not at its own, so the board stays locked
    // through the gap of up to 0.4 seconds before the second.
    AddInteractionLock("FireDrop");
    fireDrops.push_back({target});
  }
  // With no target there is no landing to switch the bar on again.
  if (fireDrops.empty()) return EnableBar(true);
  LaunchFireDrop(0);
  if (Count(fireDrops) > 1) After(Quorvel::Random::Range(0, kLongestGap) / 100.f, [this] { LaunchFireDrop(1); });
}

void PlayPanel::LaunchFireDrop(int index) {
  constexpr float kScale = 100, kTilt = -20, kHeight = 400, kFlightTime = 0.3f;
  Node& drop = Instantiate(*ContentHelper::instance->Effects().boostFireDrops, &node());
  fireDrops[index].node = drop;
  drop.name = fmt::format("Fire Drops {}", index + 1);
  drop.scale = {kScale, kScale, 1};
  drop.rotation = kTilt;
  const Vec3 target = BoardSpace::At(fireDrops[index].target, kEffectDepth);
  const float tilt = glm::radians(kTilt);
  drop.position = {target.x - kHeight * std::sin(tilt), kHeight * std::cos(tilt) - target.y, kEffectDepth};

  // Queued with -1, which means not arrived, and with the name of the landing to run. The handle
  // is fetched right after, while this entry is still the last one, so that the tween's end can
  // mark it as arrived.
  allqueue.AddSpecial(QueueEnum::Boost, {0, nullptr, -1, index == 0 ? QueueData::kDropsBoom0 : QueueData::kDropsBoom1});
  const QueueDataPtr landing = allqueue.GetQueue(QueueEnum::Boost).GetLastSpecial();
  TweenTo<PositionTween>(drop, target, kFlightTime).onFinished.Add(this, [landing] { landing->MarkArrived(); });
}

void PlayPanel::LandFireDrop(int index) {
  constexpr float kStrikeDelay = 0.2f, kAfterglow = 0.4f;
  // Copied, so the delayed steps below do not depend on `fireDrops`, which the next use clears.
  const auto [cell, drop] = fireDrops[index];
  const bool isLast = index == Count(fireDrops) - 1;
  drop->position = BoardSpace::At(cell, kEffectDepth);
  drop->FindBelow<Animator>()->SetBool("isBoom", true);

  allqueue.AddSimple(QueueEnum::Boost, {kStrikeDelay, [=, this] {
                                          if (cell->gem && !cell->gem->isRune() && !cell->isUntouchable) {
                                            CheckNeedHitCell(cell);
                                          } else {
                                            BlowIvyLeg(cell);
                                          }
                                          // The node goes 0.6 seconds after the landing: 0.2
                                          // before the strike and 0.4 after it. The lock does not
                                          // wait for this, but the bar does.
                                          After(kAfterglow, [=] {
                                            Destroy(drop.get());
                                            if (isLast) EnableBar(true);
                                          });
                                          RemoveInteractionLock("FireDrop");
                                        }});
}

// ---- Undo

void PlayPanel::ProcessBoostCancelTurn() {
  Log::Info("ProcessBoostCancelTurn");
  DeselectBar();
  // One snapshot alone leaves no earlier turn to go back to, so nothing is spent, and the board is
  // paused until the alert is closed.
  if (Count(saveList) < 2) {
    activeBoost = nullptr;
    Pause();
    return WindowsManager::instance->ShowAlert("Title", LocaleManager::instance().GetItem("alert-no-moves-to-cancel"),
                                               false, Bind(this, &PlayPanel::Resume));
  }
  AddInteractionLock("ProcessBoostCancelTurn");
  if (activeBoost) SpendBoost(activeBoost->boostData()->id);
  TryRewindTurnBack([this] {
    activeBoost = nullptr;
    needSave = true;
    AskForBubbleMatchCheck(false);
    RemoveInteractionLock("ProcessBoostCancelTurn");
  });
}

// The last snapshot is the board as it stands; the one before it is stored again at the next calm.
void PlayPanel::TryRewindTurnBack(const Action& callback) {
  ClearForRestore();
  // Needs at least two snapshots. From A, B, C it drops C, then takes B out and restores it, which
  // leaves A. The views are loaded in the callback, because they are built from the restored
  // cells.
  saveList.pop_back();
  level->RestoreFromSave(QVExtension::Pop(saveList), [=, this] {
    cellsLayer->Load(level->cells);
    gemsLayer->LoadFromSave(*level);
    LoadColorRunnersForChameleons();
    UpdateTornadoCenterCells();
    Call(callback);
  });
}

void PlayPanel::ClearForRestore() {
  ClearTurnHint();
  KillSelection();
  cellsLayer->Clear();
  gemsLayer->Clear();
}
