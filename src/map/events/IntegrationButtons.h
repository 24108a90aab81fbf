#pragma once

#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"

class Button;
class Grid;
class Sprite;
struct IntegrationLibItem;

// The map's column of buttons, one for each live event zone whose prize the player has not had yet.
class IntegrationButtonsGridController : public Component {
public:
  void Fields(FieldList& fields) override;
  // Builds the buttons the first time only; an empty list does nothing.
  void Initialize(const std::vector<std::string>& integrationIds);

private:
  Prefab _gridItemPrefab{"Map/IntegrationButton"};
  Ref<Grid> _grid;
  bool _isInited = false;
};

// One event zone's button: it shows the zone's picture, opens its window, and hides itself once the event is over.
class IntegratioButtonController : public Component {
public:
  void Fields(FieldList& fields) override;

  std::string integrationTextId;

protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

private:
  void CheckTime();
  void OnClick() const;

  Ref<Sprite> uiSprite;
  Ref<Button> button;
  std::shared_ptr<const IntegrationLibItem> integration;
};
