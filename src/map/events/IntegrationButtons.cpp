/*
 * Builds the map's event buttons and lets each one follow its own event. The grid controller makes
 * the buttons and gives each its text id; on its first frame a button picks its picture, listens
 * for taps and starts checking the time left. A tap goes through IntegrationsManager, which first
 * makes the event current and then shows its window.
 */
#include "map/events/IntegrationButtons.h"

#include "base/Lists.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "map/events/Integrations.h"
#include "player/UserData.h"

REGISTER_COMPONENT(IntegrationButtonsGridController);
REGISTER_COMPONENT(IntegratioButtonController);

namespace {

constexpr float kTimeCheckPeriod = 1;
constexpr const char* kTimeCheck = "integration time check";

}  // namespace

void IntegrationButtonsGridController::Fields(FieldList& fields) {
  fields("gridItemPrefab", _gridItemPrefab)("grid", _grid);
}

void IntegrationButtonsGridController::Initialize(const std::vector<std::string>& integrationIds) {
  if (integrationIds.empty()) return;
  if (!_grid) _grid = node().Find<Grid>();
  if (!_isInited) {
    for (const std::string& id : integrationIds) {
      if (Contains(UserData::instance().integrations, id)) continue;
      Node& button = Instantiate(*_gridItemPrefab, _grid ? &_grid->node() : &node());
      button.name = fmt::format("{} {}", _gridItemPrefab->name, id);
      // The id must be set before the button's first frame, which returns at once on an empty id
      // and would leave the button without picture, handler or time check.
      button.Get<IntegratioButtonController>().integrationTextId = id;
    }
    // Set even when each id was skipped, so later calls just lay the grid out again.
    _isInited = true;
  }
  if (_grid) _grid->Reposition();
}

void IntegratioButtonController::Fields(FieldList& fields) { fields("uiSprite", uiSprite)("button", button); }

void IntegratioButtonController::OnFirstFrame() {
  if (integrationTextId.empty()) return;
  if (uiSprite) uiSprite->SetSprite(integrationTextId + "_btn");
  if (button) button->onClick.Add(this, &IntegratioButtonController::OnClick);
  integration = IntegrationLibrary::instance->GetIntegrationByTextId(integrationTextId);
  // Taps reach it with the rest of the map's interface, whatever panel holds it.
  node().SetLayer(Layer::UI);
  CheckTime();
}

void IntegratioButtonController::OnDestroy() {
  // A time check may still be waiting, and its callback uses this object.
  CancelCalls();
  if (button) button->onClick.Remove(this);
}

// Once the event is over the button stays hidden for the rest of the map's life.
void IntegratioButtonController::CheckTime() {
  if (IntegrationController::GetTimeToEndIntegration(integrationTextId) > 0) {
    // Each check books just the next one, so the chain ends by itself when the time is up.
    After(kTimeCheck, kTimeCheckPeriod, [this] { CheckTime(); });
  } else {
    node().SetActive(false);
  }
}

void IntegratioButtonController::OnClick() const {
  IntegrationsManager& zones = IntegrationsManager::Instance();
  // The window is shown for whichever event is current, so the choice has to come first.
  zones.SetCurrentIntegration(integrationTextId);
  zones.ShowCurrentIntegrationWindow();
}
