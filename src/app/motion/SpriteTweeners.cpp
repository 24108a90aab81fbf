#include "app/motion/SpriteTweeners.h"

#include "engine/Time.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(sk2dQVColorTweener);
REGISTER_COMPONENT(sk2dQVScaleTweener);

void SpriteTweener::Fields(FieldList& fields) { fields("speed", speed)("isPlayOnEnable", isPlayOnEnable); }

void SpriteTweener::Play(bool forward) {
  isRunning = true;
  isForward = forward;
  elapsed = 0;
}

void SpriteTweener::OnCreate() {
  if (isPlayOnEnable) Play(true);
}

void SpriteTweener::OnFrame() {
  if (!isRunning) return;
  elapsed += Time::delta();
  isRunning = elapsed + Time::kSlack < speed;
  const float done = isRunning ? elapsed / speed : 1;
  Show(isForward ? done : 1 - done);
}

void sk2dQVColorTweener::Fields(FieldList& fields) { SpriteTweener::Fields(fields("from", from)("to", to)); }

void sk2dQVColorTweener::Show(float fraction) { node().Get<Sprite>().color = Lerp(from, to, fraction); }

void sk2dQVScaleTweener::Fields(FieldList& fields) { SpriteTweener::Fields(fields("from", from)("to", to)); }
