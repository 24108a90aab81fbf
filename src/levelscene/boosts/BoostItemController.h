#pragma once

#include <vector>

#include "engine/input/Collider.h"
#include "level/LevelTypes.h"

class BoostStickController;
class Label;
class Sprite;
class Widget;

// One boost button: the icon, and the player's count or a plus.
class BoostItemController : public Component, public PointerHandler {
public:
  using ClickHandler = std::function<void(BoostItemController&)>;

  void Fields(FieldList& fields) override;

  // The handler replaces every earlier one, and runs before any that is added later.
  void Load(BoostPtr data, ClickHandler onClick);
  virtual void UpdateCount();
  // Selects or unselects the button.
  void SetActive(bool isActive);
  void SetColor(Color color);
  // Makes the button look and act as if the player had none.
  void SetupForTutorial();

  const BoostPtr& boostData() const { return boost; }
  Ref<Label> CountLabel() const { return countLabel; }
  Ref<BoostStickController> BoostStick() const { return boostStick; }

  Event<BoostItemController&> clickCallback;
  int playerCount = 0;

  Ref<Label> countLabel;  // Its parent is the badge under it.
  Ref<Sprite> icon;
  Ref<Node> plus, afterPlus;
  Ref<Widget> plusWidget, afterPlusWidget;

protected:
  void OnPointerClick() override { clickCallback(*this); }

private:
  void LoadIcon();

  BoostPtr boost;
  Ref<BoostStickController> boostStick;
  std::vector<Ref<Widget>> widgets;  // What SetColor tints.
};
