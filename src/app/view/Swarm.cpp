/*
 * Animates copies of a child node by formula: each frame computes place, opacity, turn and size
 * afresh from the age and the member's index. Nothing is stored per member, so equal ages give
 * equal pictures.
 */
#include "app/view/Swarm.h"

#include "engine/Time.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Templates.h"

REGISTER_COMPONENT(Swarm);

namespace {

// Multiples of these fractions spread evenly and never repeat.
constexpr Vec2 kPlaceStep{0.7548777f, 0.5698403f};
constexpr float kTraitStep = 0.618034f;

}  // namespace

void Swarm::Fields(FieldList& fields) {
  fields("count", count)("area", area)("wander", wander)("wind", wind)("life", life)("spin", spin);
}

// The node must come with a child to copy. The extra OnFrame places the copies before they first
// show.
void Swarm::OnFirstFrame() {
  while (node().childCount() < count) Instantiate(node().ChildAt(0), &node());
  OnFrame();
}

void Swarm::OnFrame() {
  age += Time::delta();
  for (int i = 0; i < node().childCount(); ++i) {
    const float trait = glm::fract(static_cast<float>(i + 1) * kTraitStep);
    // The whole part numbers the member's current life and the fraction is its progress. With
    // `life` 6, one lasts from 4.2 to 7.8 seconds.
    const float lives = age / (life * Lerp(0.7f, 1.3f, trait)) + 7 * trait;
    const float progress = glm::fract(lives);
    const float turn = 2 * kPi * (progress + trait);
    // With a count of 12, member 3 uses places 3, 15, 27 and so on, shared with no other member.
    // The jump comes at progress 0, when alpha is 0.
    const Vec2 home = glm::fract((static_cast<float>(i) + std::floor(lives) * static_cast<float>(count)) * kPlaceStep);

    Node& member = node().ChildAt(i);
    member.MoveTo((home - 0.5f) * area + wander * Vec2(std::sin(turn), std::cos(1.7f * turn)) +
                  wind * (progress - 0.5f));
    member.alpha = std::min(1.f, 1.6f * std::sin(kPi * progress));
    member.rotation = spin * (progress + trait);
    member.SetScale(Lerp(0.6f, 1.15f, trait));
  }
}
