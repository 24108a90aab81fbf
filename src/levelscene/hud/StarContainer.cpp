/*
 * Lays out a row of empty stars and fills them one after another on request. The container makes a
 * star for each configured position on its first frame, so Activate finds nothing to fill before
 * that. Activate gives each star a StarController and a growing delay. The controller then plays a
 * sound, makes a full star as a child of the empty one and tweens it into place.
 */
#include "levelscene/hud/StarContainer.h"

#include "app/audio/AudioManager.h"
#include "app/view/ViewHelpers.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(StarContainer);
REGISTER_COMPONENT(StarController);

namespace {

constexpr float kFlightSeconds = 0.3f;
constexpr int kStarDepth = 7;
const Vec3 kFullStarStart{50, -100, -2}, kFullStarRest{0, 0, -2};

}  // namespace

void StarContainer::Fields(FieldList& fields) {
  fields("starPositions", starPositions)("activateTimeout", activateTimeout);
}

void StarContainer::CreateStars() {
  starsObjects.clear();
  for (const Vec3& position : starPositions) CreateStar(position);
}

void StarContainer::CreateStar(Vec3 position) {
  Node& star = TemplateHelper::InstantiatePrefab("Sprites/Star/StarEmpty", &node());
  star.position = position;
  star.scale = Vec3(0.3f, 0.3f, 1);
  for (const Ref<Widget>& widget : star.FindAllBelow<Widget>(true)) widget->depth = kStarDepth;
  starsObjects.push_back(star);
}

void StarContainer::Activate() {
  float timeout = 0;
  for (const Ref<Node>& star : starsObjects) {
    // With an activateTimeout of 0.5 three stars start after 0, 0.5 and 1 s. A star that no longer
    // exists is passed over and leaves no pause.
    if (!star) continue;
    star->GetOrAdd<StarController>().Activate(timeout);
    timeout += activateTimeout;
  }
}

void StarController::Activate(float timeout) {
  After("Animate", timeout, [this] { Animate(); });
}

void StarController::Animate() {
  AudioManager::instance->Play("star_got");
  CreateFullStar();
  CreateTween();
}

void StarController::CreateFullStar() {
  Node& full = TemplateHelper::InstantiatePrefab("Sprites/Star/StarFull", &node());
  full.position = kFullStarStart;
  // Widgets are drawn by depth, not by z: the full star lies over the empty one.
  for (const Ref<Widget>& widget : full.FindAllBelow<Widget>(true)) widget->depth = kStarDepth + 1;
  starFull = full;
}

void StarController::CreateTween() {
  if (!starFull) return;
  auto& move = starFull->Add<PositionTween>();
  move.from = kFullStarStart;
  move.to = kFullStarRest;
  move.duration = kFlightSeconds;
  move.PlayForward();
  auto& grow = starFull->Add<ScaleTween>();
  // The star shrinks from five times its size in the same 0.3 s as the flight, so it reaches its
  // place and its size together.
  grow.from = Vec3(5);
  grow.to = Vec3(1);
  grow.duration = kFlightSeconds;
  grow.PlayForward();
}
