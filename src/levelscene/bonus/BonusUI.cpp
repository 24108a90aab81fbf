/*
 * Wires the back button and the top bar of the bonus screen and arranges its content for the way
 * the screen is held. OnCreate attaches the button handlers, OnFirstFrame lets the top bar follow
 * its counters, and UpdateOrientation swaps the two layouts and moves the task buttons. BonusMagic
 * only binds the fields of its template.
 */
#include "levelscene/bonus/BonusUI.h"

#include "app/scenes/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(BonusUI);
REGISTER_COMPONENT(BonusMagic);

namespace {

constexpr Vec3 kPortraitButtonsShift{-220, -200, 0};

}  // namespace

void BonusUI::Fields(FieldList& fields) {
  BaseUI::Fields(fields);
  fields("back", back)("backBtn", backBtn);
  topBar.Fields(fields);
  fields("buttons", buttons)("uiLandscape", uiLandscape)("uiPortait", uiPortait);
}

void BonusUI::OnCreate() {
  backBtn->onClick.Add(this, &BonusUI::OnBackClick);
  topBar.ListenToButtons(*this);
}

void BonusUI::OnFirstFrame() {
  BaseUI::OnFirstFrame();
  topBar.FollowCounters(*this);
}

void BonusUI::OnBackClick() {
  // The action is static, so it outlives a single visit to this screen.
  if (onCloseAction) return Call(onCloseAction);
  SceneManager::instance->ShowMap();
}

void BonusUI::UpdateOrientation(ScreenOrientation newOrientation) {
  BaseUI::UpdateOrientation(newOrientation);
  const bool portrait = newOrientation == ScreenOrientation::Portrait;
  if (uiPortait) uiPortait->SetActive(portrait);
  if (uiLandscape) uiLandscape->SetActive(!portrait);
  if (!buttons) return;
  if (!portrait) {
    // Undoes the shift that the upright layout made.
    buttons->position = Vec3(0);
    return;
  }
  // Upright, the tasks stand under the owl.
  const Ref<Node> owl = Scene::Find("Owl");
  if (!owl) return;
  const Vec3 at = buttons->worldPosition();
  // Only x comes from the owl. The shift is in local units and must follow, since setting the
  // world position replaces the local one.
  buttons->SetWorldPosition({owl->worldPosition().x, at.y, at.z});
  buttons->position += kPortraitButtonsShift;
}

void BonusUI::FitBack() { CoverScreen(back.get()); }

void BonusMagic::Fields(FieldList& fields) {
  fields("buttonBonusMagic", buttonBonusMagic)("labelBonusMagic", labelBonusMagic);
  fields("iconBonusMagic", iconBonusMagic)("countBonusMagic", countBonusMagic);
}
