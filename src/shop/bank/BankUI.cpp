/*
 * Sets up a full-screen bank: the back button leads to the map, the top bar is connected, and a
 * row is created for each usual pack. The background is fitted once at the start and again on each
 * change of orientation.
 */
#include "shop/bank/BankUI.h"

#include "app/scenes/SceneManager.h"
#include "app/view/ViewHelpers.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "shop/bank/BankRows.h"
#include "shop/store/BankLibrary.h"

REGISTER_COMPONENT(BankUI);

void BankUI::Fields(FieldList& fields) {
  BaseUI::Fields(fields);
  fields("back", back)("backBtn", backBtn)("itemsGrid", itemsGrid);
  topBar.Fields(fields);
}

void BankUI::OnCreate() {
  backBtn->onClick.Add(this, [] { SceneManager::instance->ShowMap(); });
  topBar.ListenToButtons(*this);
}

void BankUI::OnFirstFrame() {
  BaseUI::OnFirstFrame();
  topBar.FollowCounters(*this);
  for (const PackPtr& pack : BankLibrary::instance->GetUsual()) {
    // Only the node's name ties the row to its pack; Load is not called on it here.
    TemplateHelper::InstantiatePrefab(BankItemController::kTemplate, itemsGrid.get()).name = pack->identifier;
  }
  FitBack();
}

void BankUI::UpdateOrientation(ScreenOrientation newOrientation) {
  BaseUI::UpdateOrientation(newOrientation);
  FitBack();
}

void BankUI::FitBack() { CoverScreen(back.get()); }
