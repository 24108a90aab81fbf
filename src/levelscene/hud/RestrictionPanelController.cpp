/*
 * Shows what is left of the level's limit, in moves or in seconds as its restriction says. On a
 * level with moves the panel listens to OnMoveCountChange, and its slider glides to the share that
 * is left. On a timed level a named delayed call reads the time again each second and stops at 0,
 * after which the count needs a new call, such as ForcedUpdateTime or enabling the panel.
 */
#include "levelscene/hud/RestrictionPanelController.h"

#include <algorithm>
#include <cmath>

#include "app/util/QVExtension.h"
#include "engine/Time.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"

REGISTER_COMPONENT(RestrictionPanelController);

namespace {

constexpr char kRefresh[] = "UpdateTime";
constexpr float kGlideSpeed = 10;

bool IsMoveLevel(const LevelData& level) { return level.levelLib->restriction.isTurnType(); }

}  // namespace

void RestrictionPanelController::Fields(FieldList& fields) {
  fields("labelTitle", labelTitle)("labelCount", labelCount)("progress", progress);
}

void RestrictionPanelController::OnFirstFrame() {
  const Ref<LevelData> level = LevelScene::levelData();
  if (!level || !level->levelLib) return;
  if (IsMoveLevel(*level)) {
    if (labelTitle) labelTitle->SetKey("level-turns");
    // The slider starts full and then glides down to the share that UpdateMoveCount sets.
    if (progress) progress->SetValue(1);
    UpdateMoveCount(level->turnLeftCount);
    level->OnMoveCountChange.Add(this, &RestrictionPanelController::UpdateMoveCount);
  } else {
    if (labelTitle) labelTitle->SetKey("restriction-time");
    UpdateTime();
  }
}

void RestrictionPanelController::Refresh() {
  const Ref<LevelData> level = LevelScene::levelData();
  if (!level || !level->levelLib) return;
  if (IsMoveLevel(*level)) {
    UpdateMoveCount(level->turnLeftCount);
  } else {
    UpdateTime();
  }
}

void RestrictionPanelController::UpdateMoveCount(int moveCountLeft) {
  const Ref<LevelData> level = LevelScene::levelData();
  const int limit = level && level->levelLib ? level->levelLib->restriction.count : 0;
  // With 15 of 20 moves left the target is 0.75. Moves beyond the limit keep it at 1, though the
  // label shows the true number, and a limit of 0 gives 0 instead of a division by zero.
  progressValue = limit > 0 ? std::clamp(static_cast<float>(moveCountLeft) / static_cast<float>(limit), 0.f, 1.f) : 0;
  ShowCount(moveCountLeft);
}

// One refresh waits at a time, however often this is asked for.
void RestrictionPanelController::UpdateTime() {
  CancelCall(kRefresh);
  const Ref<LevelData> level = LevelScene::levelData();
  if (!level || !level->levelLib) return;
  // The seconds are worked out from the current time and not counted down, so a late refresh adds
  // no error to the next one.
  const int secondsLeft = level->GetLeftTime(QVExtension::GetTimestamp());
  ShowCount(secondsLeft);
  if (secondsLeft > 0) After(kRefresh, 1, [this] { UpdateTime(); });
}

void RestrictionPanelController::ForcedUpdateTime() {
  // A waiting refresh is replaced, not joined by a second one. The label changes only when the new
  // second has passed.
  CancelCall(kRefresh);
  After(kRefresh, 1, [this] { UpdateTime(); });
}

void RestrictionPanelController::ShowCount(int count) {
  if (labelCount) labelCount->SetText(std::to_string(count));
}

// The slider of a timed level stays where it is.
void RestrictionPanelController::OnFrame() {
  const Ref<LevelData> level = LevelScene::levelData();
  if (!progress || !level || !level->levelLib || !IsMoveLevel(*level)) return;
  // The exact comparison works because the last line snaps to the target within 0.001. Without
  // that, the slider would creep closer and keep being set each frame.
  if (progress->value() == progressValue) return;
  const float factor = std::min(1.f, Time::delta() * kGlideSpeed);
  const float next = std::lerp(progress->value(), progressValue, factor);
  progress->SetValue(std::abs(next - progressValue) < 1e-3f ? progressValue : next);
}
