/*
 * Dresses a sphere or crystal as food and, once its view is disabled after a blow, counts it and
 * flies its picture to the pet. ShowFood stores the picture's name, which the flight uses again.
 * The component destroys itself when it is disabled, so it serves one use of the view. The goal is
 * counted even when no pet is on the board.
 */
#include "mechanics/pets/BadGoodMechanicsGemView.h"

#include <fmt/format.h>

#include "board/PlayPanel.h"
#include "board/views/GemView.h"
#include "board/views/effects/Effects.h"
#include "board/views/effects/sk2dSpriteAnimatorChanger.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "level/LevelData.h"
#include "mechanics/pets/BadGoodMechanics.h"

REGISTER_COMPONENT(BadGoodAnimatedPart);

void BadGoodAnimatedPart::Fields(FieldList& fields) { fields("animatorX", animatorX)("animatorY", animatorY); }

void BadGoodMechanicsGemView::OnCreate() { view = node().Get<GemView>(); }

void BadGoodMechanicsGemView::ShowFood() {
  if (!enabled() || !view->gem) return;
  // The name is empty only before the first dressing, so a sphere gets its animator changer once,
  // however often its colour changes.
  const bool isNew = picture.empty();
  Create(view->isCrystall ? "pir_0" : "wisp_0");
  if (isNew && !view->isCrystall) node().Child("gem").Add<sk2dSpriteAnimatorChanger>();
}

void BadGoodMechanicsGemView::Create(const std::string& spriteName) {
  // A crystal whose colour id is 3 gets "pir_03".
  picture = fmt::format("{}{}", spriteName, view->gem->colorId());
  node().Child("gem").Get<Sprite>().SetSprite(picture);
}

void BadGoodMechanicsGemView::OnDisable() {
  if (Scene::IsUnloading() || !view) return;
  // ShowFood does nothing on a disabled component, so a late call cannot dress the view again.
  SetEnabled(false);
  Destroy(this);
  // A view let go without a blow counts for nothing.
  if (!view->IsBlown()) return;

  const PlayPanel& board = *PlayPanel::instance;
  if (view->isCrystall) {
    board.level->badMechanicsConditionData.IncreaseCollectedCount();
    if (board.badMechanics) AnimateRemoving(*board.badMechanics);
  }
  if (view->isSphere) {
    board.level->goodMechanicsConditionData.IncreaseCollectedCount();
    if (board.goodMechanics) AnimateRemoving(*board.goodMechanics);
  }
}

void BadGoodMechanicsGemView::AnimateRemoving(BadGoodMechanicsBase& pet) {
  constexpr float kSeconds = 0.5f;
  Node& flyer = ShowEffect("Mechanics/badGood", node());
  flyer.FindBelow<Sprite>()->SetSprite(picture);

  // In the board's space, so that the flight stays true when the screen turns.
  const Vec3 way = flyer.parent()->toWorld().Inverse().Apply(pet.pointForEating()) - flyer.position;
  const auto& part = flyer.Get<BadGoodAnimatedPart>();
  part.animatorY->from = flyer.position;
  // The upward tween runs between full positions, while the sideways one gets only an offset. From
  // (1, 2) to a mouth at (4, 6), the first goes to (1, 6) and the second adds 3 across.
  part.animatorY->to = flyer.position + Vec3(0, way.y, 0);
  part.animatorX->to = {way.x, 0, 0};
  // The pet keeps the timer, because this component is already being destroyed and would not last
  // until the food arrives.
  pet.After(kSeconds, [&pet, eaten = Ref(flyer)] {
    Destroy(eaten);
    pet.Gulp();
  });
}
