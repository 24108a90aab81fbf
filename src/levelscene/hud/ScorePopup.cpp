/*
 * Shows points as digits that rise 30 units from a given spot, and destroys its node when the rise
 * has ended.
 */
#include "levelscene/hud/ScorePopup.h"

#include "engine/motion/Tween.h"
#include "engine/templates/Fields.h"
#include "ui/widgets/Digits.h"

REGISTER_COMPONENT(ScorePopup);

namespace {

const Vec3 kRise{0, 30, 0};

}  // namespace

void ScorePopup::Fields(FieldList& fields) { fields("tweenPosition", tweenPosition)("imageDigit", imageDigit); }

void ScorePopup::OnCreate() {
  if (tweenPosition) tweenPosition->onFinished.Add(this, &ScorePopup::OnTweenEnd);
}

void ScorePopup::Load(int score) {
  if (imageDigit) imageDigit->Load(score, true);
}

void ScorePopup::SetPosition(Vec3 position) {
  node().position = position;
  if (!tweenPosition) return;
  // Both ends are set before the restart, so that the rise begins at the new place.
  tweenPosition->from = position;
  tweenPosition->to = position + kRise;
  tweenPosition->Restart();
}
