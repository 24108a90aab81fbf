/*
 * Takes a bared pearl to the goals panel through a chain of callbacks: the rising clip, a short
 * pause, the flyer and its landing. SetCell and AddPearl must come before BeginAnim, which uses
 * the cell and the sprite unchecked. The locks that BeginAnim takes are given back only in
 * OnFlyerLand, so a break in the chain would leave the cell and the board held.
 */
#include "mechanics/pearls/PearlController.h"

#include "board/PlayPanel.h"
#include "engine/motion/Animator.h"
#include "engine/sprites/SpriteAnimator.h"
#include "level/grid/CellData.h"
#include "mechanics/flights/GoalFlyers.h"

namespace {

constexpr char kLock[] = "Pearl";

}  // namespace

void PearlController::AddPearl() { pearlSpriteGO = Instantiate("SpecialTiles/pearl_sprite", &node()); }

void PearlController::BeginAnim() {
  constexpr float kOverGems = -8;
  PlayPanel::instance->AddInteractionLock(kLock);
  ++cell->lockCount;
  pearlSpriteGO->position.z = kOverGems;
  pearlSpriteGO->Get<Animator>().Play("rise");
  SpriteAnimator& clip = *pearlSpriteGO->FindBelow<SpriteAnimator>();
  clip.onFrameEvent.Set(this, &PearlController::OnAnimPearlDone);
  clip.Play();
}

void PearlController::OnAnimPearlDone() {
  constexpr float kPause = 0.15f;
  pearlSpriteGO->FindBelow<SpriteAnimator>()->Stop();
  After(kPause, [this] { LaunchPearlFlyer(); });
}

void PearlController::LaunchPearlFlyer() {
  Destroy(pearlSpriteGO);
  GoalFlyer::Launch("Mechanics/pearl_flyer", pearlSpriteGO->FindBelow<SpriteAnimator>()->node(), "ico_condition_pearl",
                    Bind(this, &PearlController::OnFlyerLand));
}

void PearlController::OnFlyerLand() {
  PlayPanel& board = *PlayPanel::instance;
  // The cell's own lock goes before the unlock check and the refill, and the board's goes last.
  --cell->lockCount;
  board.CheckCellUnlock(cell);
  board.ProcessCellFillIn(cell);
  board.RemoveInteractionLock(kLock);
}
