/*
 * Seats a pet on a block of nine cells and makes it grow as its goal's collected count rises.
 * Create checks the block, registers the pet with the board and raises the goal by one before Load
 * takes the cells and starts the repeating clip. From then on the goal's change event drives the
 * growth. The good and the bad pet share all of this and differ in their template, clip names,
 * goal data and place in the board's registry.
 */
#include "mechanics/pets/BadGoodMechanics.h"

#include <algorithm>

#include "base/Log.h"
#include "board/PlayPanel.h"
#include "board/views/BoardSpace.h"
#include "engine/motion/Animator.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteAnimator.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"

namespace {

constexpr int kBlockSize = 3;

// The block whose top left cell this is; empty, with a logged error, if any of it is off the board or a hole.
CellList BlockAt(const CellData* mainCell) {
  CellList block;
  for (int i = 0; i < kBlockSize * kBlockSize; ++i) {
    // Counts row by row: index 5 is one row down and two columns right of the main cell.
    block.push_back(LevelScene::levelData()->cells.At(mainCell->row + i / kBlockSize, mainCell->col + i % kBlockSize));
  }
  if (std::ranges::all_of(block, [](const CellData* cell) { return cell && cell->enabled; })) return block;
  Log::Error("The pet at row {}, column {} reaches off the board", mainCell->row, mainCell->col);
  return {};
}

template <class Pet>
void CreatePet(CellData* cell, Ref<Pet>& registry) {
  // Load does not check for an empty block, so a bad one has to be turned away here, before the
  // pet exists or the goal is raised.
  if (BlockAt(cell).empty()) return;
  registry = PlayPanel::instance->node().Add<Pet>();
  registry->ConditionData().IncreaseGoalCount();
  registry->Load(cell);
}

}  // namespace

void GoodMechanics::Create(CellData* cell) { CreatePet(cell, PlayPanel::instance->goodMechanics); }
void BadMechanics::Create(CellData* cell) { CreatePet(cell, PlayPanel::instance->badMechanics); }

MechanicsConditionData& GoodMechanics::ConditionData() const {
  return LevelScene::levelData()->goodMechanicsConditionData;
}
MechanicsConditionData& BadMechanics::ConditionData() const {
  return LevelScene::levelData()->badMechanicsConditionData;
}

void BadGoodMechanicsBase::Load(CellData* mainCell) {
  ConditionData().onCollectedCountChange.Add(this, &BadGoodMechanicsBase::OnCollectedCountChange);
  // The block is looked up once, before any cell is switched off. Asked again afterwards, BlockAt
  // would find holes and answer empty.
  for (CellData* cell : BlockAt(mainCell)) {
    cell->enabled = false;
    cell->isMechanicsBody = cell->hasFetter = cell->isUntouchable = cell->isNoExist = true;
    cell->gem = nullptr;
  }
  badGoodSpriteObject = Instantiate(BadGoodSpriteTemplateName(), &node());
  // One down and one right of the top left cell is the middle of the block: (2, 4) gives (3, 5).
  badGoodSpriteObject->MoveTo(BoardSpace::At(mainCell->row + 1, mainCell->col + 1));
  Every("StartAnimation", 0, ANIMATION_INTERVAL, [this] { StartAnimation(); });
}

Vec3 BadGoodMechanicsBase::pointForEating() const { return badGoodSpriteObject->worldPosition(); }

void BadGoodMechanicsBase::Gulp() { badGoodSpriteObject->Get<Animator>().Play("gulp"); }

void BadGoodMechanicsBase::StartAnimation() {
  // A clip still playing is left alone, so the timer does not cut a gulp short.
  if (!FirstChildObject().Get<SpriteAnimator>().IsPlaying()) PlayClip();
}

// Each phase is two clips: the pet gulps, and then rests one size larger.
void BadGoodMechanicsBase::OnCollectedCountChange() {
  const MechanicsConditionData& goal = ConditionData();
  // Takes off the one that CreatePet added and splits the rest into four equal parts. With a goal
  // count of 21, the phases end at 5, 10, 15 and 20, so the sixth item collected starts the first
  // growth. In phase 5 the end would be 25, beyond the goal, so growth stops there.
  const float phaseEnd = static_cast<float>((goal.GoalCount() - 1) * currentPhaseIndex) / (PHASE_COUNT - 1);
  if (static_cast<float>(goal.CollectedCount()) <= phaseEnd) return;
  // One change of the count moves the pet on by at most one phase.
  ++currentPhaseIndex;
  const float gulpSeconds = FirstChildObject().Get<SpriteAnimator>().clipTime();
  PlayNextClip();
  After(gulpSeconds, [this] { PlayNextClip(); });
}

void BadGoodMechanicsBase::PlayNextClip() {
  // Four growths of two clips each lead from clip 1 to clip 9, and the cap holds it there.
  animationIndex = std::min(animationIndex + 1, ANIMATIONS_COUNT);
  PlayClip();
  Gulp();
}

void BadGoodMechanicsBase::PlayClip() {
  const std::string clip = AnimationName() + std::to_string(animationIndex);
  // Odd clips are the resting ones and have eyelids of their own: clip 3 of the good pet goes with
  // "good3_blink".
  const bool resting = animationIndex % 2 != 0;
  FirstChildObject().Get<SpriteAnimator>().Play(clip);
  FirstChildObject().Child("Eyelids").Get<Sprite>().SetSprite(resting ? clip + "_blink" : "");
}
