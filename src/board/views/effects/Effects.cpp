/*
 * Plays short decorations on the board: nodes that expire, painted sparks, clips that run once,
 * and flying shards. Sparks keep no state for single pictures but work out each place from its
 * index, the burst's phase and its age. PlayOnce and ScatterShards reuse nodes that already exist,
 * switching them on for the show and off before the caller's action runs.
 */
#include "board/views/effects/Effects.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "board/PlayPanel.h"
#include "engine/Time.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteAnimator.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(Fleeting);
REGISTER_COMPONENT(Sparks);

void Fleeting::Fields(FieldList& fields) { fields("seconds", seconds); }

void Fleeting::OnCreate() {
  After(seconds, [this] { Destroy(node()); });
}

void Sparks::Fields(FieldList& fields) {
  Widget::Fields(fields);
  fields("sprite", sprite, Asset::Sprite)("count", count)("seconds", seconds)("radius", radius)("fall", fall);
  fields("spin", spin)("startScale", startScale);
}

// Enabling the node again restarts the burst. The counter is shared by all Sparks and runs through
// 17 phases, so bursts that follow each other look different without any random numbers.
void Sparks::OnEnable() {
  static int bursts = 0;
  constexpr int kVariants = 17;
  phase = static_cast<float>(bursts = (bursts + 1) % kVariants);
  age = 0;
}

void Sparks::OnFrame() { age += Time::delta(); }

void Sparks::Paint(Painter& painter) const {
  const Sprites::Frame frame = Sprites::Find(sprite);
  const float t = age / seconds;
  // After `seconds` nothing is painted, but the node stays; something else has to remove or
  // disable it.
  if (!frame || t >= 1) return;
  // The flight is fast at first: at half time 1 - 0.125 = 0.875 of the way is done. The size stays
  // full until t is about 0.55 and then falls evenly to zero.
  const float flown = 1 - (1 - t) * (1 - t) * (1 - t), shrunk = std::min(1.f, 2.2f * (1 - t));
  for (int i = 0; i < count; ++i) {
    const float seed = static_cast<float>(i) + phase;
    const float luck = glm::fract(seed * std::numbers::phi_v<float>);  // Spread evenly, yet without a pattern.
    // Each spark has its own equal slice of the circle and strays by less than half of it. With 6
    // sparks the slices are 60 degrees and the stray is under 30, so none catches up with the
    // next.
    const float heading = phase + (static_cast<float>(i) + luck / 2) * 2 * kPi / static_cast<float>(count);
    const Vec2 place = Vec2(std::cos(heading), std::sin(heading)) * radius * Lerp(0.6f, 1.f, luck) * flown;
    // `luck` below one half turns the spark one way, above it the other, and near one half it
    // hardly spins.
    const float turn = glm::degrees(heading) + spin * (2 * luck - 1) * t;
    const Transform spark =
        Transform::Of({place.x, place.y - fall * t * t, 0}, turn, Vec3(startScale * Lerp(1.f, 0.65f, luck) * shrunk));
    Quad quad = QuadOf(frame->Drawn(Rect::Around(Vec2(0), frame->size)));
    for (Vec2& corner : quad) corner = spark.Apply(corner);
    painter.Fill(frame->texture, quad, frame->uv, color);
  }
}

// The effect hangs under the board's panel and only borrows the place of `where`, so `where` may
// be destroyed right afterwards.
Node& ShowEffect(std::string_view templatePath, const Node& where) {
  constexpr float kOverGems = -7;
  Node& effect = Instantiate(templatePath, &PlayPanel::instance->node());
  effect.position.z = kOverGems;
  effect.MoveToWorld(where.worldPosition());
  return effect;
}

void PlayOnce(Node& clipNode, Action onDone) {
  clipNode.SetActive(false);  // Whatever else moves on it starts afresh too.
  clipNode.SetActive(true);
  auto& animator = clipNode.Get<SpriteAnimator>();
  animator.onCompleted.Set(&clipNode, [&clipNode, onDone] {
    // Hidden before the action runs, so the action may show or play the same node again.
    clipNode.SetActive(false);
    Call(onDone);
  });
  animator.Play();
}

void ScatterShards(Node& parts, const std::string& sprite, int count, const ShowPartsFunc& showPartsFunc, Action onDone,
                   Color tint) {
  // The parts are off while they are dressed anew, so no half-prepared shard shows. Positions go
  // back to zero because an earlier flight may have moved them.
  parts.SetActive(false);
  for (int i = 0; i < parts.childCount(); ++i) {
    Node& part = parts.ChildAt(i);
    part.SetActive(i < count);
    part.position = Vec3(0);
    auto& shard = part.Get<Sprite>();
    shard.color = tint;
    // Pictures are numbered from 1 and children from 0: the first child of "x" shows "x_parts_1".
    if (i < count) shard.SetSprite(sprite.empty() ? "" : fmt::format("{}_parts_{}", sprite, i + 1));
  }
  parts.SetActive(true);
  // `showPartsFunc` must not be empty, since calling an empty std::function throws.
  showPartsFunc(&parts, Bind(&parts, [&parts, onDone] {
    parts.SetActive(false);
    Call(onDone);
  }));
}
