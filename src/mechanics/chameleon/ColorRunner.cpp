/*
 * Runs a sprite's colour through the hues over several frames, then restores it and tells the
 * listeners. Run starts the Sweep task, and EndSweep is the common end for a finished sweep and
 * one cut off by OnDisable.
 */
#include "mechanics/chameleon/ColorRunner.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(ColorRunner);

namespace {

// Keeps the saturation, the brightness and the alpha. The hue wraps at 1.
Color WithHue(Color color, float hue) {
  const auto [least, most] = std::minmax({color.r, color.g, color.b});
  // Gives the fully saturated hue: 0 yields (1, 0, 0), which the next line turns into (0.8, 0.2,
  // 0.2) for a colour ranging from 0.2 to 0.8.
  const Vec3 pure = glm::clamp(glm::abs(glm::fract(hue + Vec3(0, 2, 1) / 3.f) * 6.f - 3.f) - 1.f, 0.f, 1.f);
  const Vec3 mixed = least + pure * (most - least);
  return {mixed.r, mixed.g, mixed.b, color.a};
}

}  // namespace

void ColorRunner::Fields(FieldList& fields) { fields("sprite", sprite)("startColor", startColor)("speed", speed); }

void ColorRunner::OnCreate() { originalColor = sprite->color; }

void ColorRunner::OnFrame() {
  if (std::exchange(run, false)) Run();
}

void ColorRunner::Run() {
  if (!node().IsActiveInHierarchy()) return AfterFrames(1, [this] { DoFinishCallback(); });
  // `hue` is not reset here, so a new sweep goes on from the hue reached.
  sweep.Stop();
  sweeping = true;
  sweep = Run(Sweep());
}

Task ColorRunner::Sweep() {
  while (hue < 1) {
    hue += speed * Time::delta();
    sprite->color = WithHue(startColor, hue);
    co_await NextFrame();
  }
  EndSweep();
}

void ColorRunner::EndSweep() {
  sweeping = false;
  hue = 0;
  sprite->color = originalColor;
  DoFinishCallback();
}

void ColorRunner::OnDisable() {
  sweep.Stop();
  // Listeners still get their report when the sweep is cut off; `sweeping` keeps an idle runner
  // silent.
  if (sweeping && !Scene::IsUnloading()) EndSweep();
}
