#pragma once

#include <vector>

#include "engine/Screen.h"
#include "engine/templates/Templates.h"
#include "level/LevelTypes.h"
#include "levelscene/boosts/BoostItemController.h"
#include "ui/windows/WindowController.h"

class Grid;
class Label;
class Panel;
class Sprite;

// A spell of the spellbook: a boost button with an info bubble on either side. A spell that the player has none of
// starts grey.
class SpellBookItemController : public BoostItemController {
public:
  static constexpr float BACKGROUND_WIDTH = 246.0f;
  static constexpr Color kGrey = Color::Hex(0x787892);

  void Fields(FieldList& fields) override;

  void CheckIsFromRigthBoundOfGrid(float gridWidth);
  bool IsFromRigthBoundOfGrid() const { return isFromRightBound; }
  // Opens the bubble on the side where it fits.
  void ShowSpellBookInfo();
  void CloseSpellBookInfo();
  void CheckNeedSetGrey();
  void CheckNeedSetWhite();

private:
  Ref<Node> leftSpellBookInfoObject, rightSpellBookInfoObject;
  bool isFromRightBound = false;
};

// The bubble that names a spell and says what it does.
class SpellbookItemInfoController : public Component {
public:
  void Fields(FieldList& fields) override;
  void SetNameLabel();
  void SetDescriptionLabel();

protected:
  void OnFirstFrame() override;

private:
  void OnCloseClick(bool isPressed);

  Ref<BoostItemController> spellItemController;
  Ref<Node> closeBtn;
  Ref<Label> nameLabel, descriptionLabel;
};

// The panel of spells: two rows of three while the screen stands, one row while it lies. One bubble is open at a
// time, and turning the screen closes it.
class SpellbookController : public Component {
public:
  void Fields(FieldList& fields) override;

  void CreateGridItems();
  void SetupGrid();
  void FindRightElements();
  void CloseAllSpellbookInfos();
  void OnOrientationChange(ScreenOrientation orientation);
  void OnBoostClick(BoostItemController& pressedItemController);
  const std::vector<Ref<SpellBookItemController>>& Items() const { return itemControllersList; }

protected:
  void OnCreate() override;
  void OnFirstFrame() override;

private:
  Ref<Panel> windowPanel;
  Prefab spellbookItemTemplate;
  Ref<Node> gridObject;
  Ref<Grid> grid;
  Ref<Sprite> gridBackground;
  std::vector<Ref<SpellBookItemController>> itemControllersList;
};

// One spell's name and picture, with a button that confirms it.
class SpellWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  void Load(const BoostLibItem& boost, Action callback);

protected:
  void OnFirstFrame() override;

private:
  void OnConfirmClick();

  Ref<Label> titleLabel;
  Ref<Sprite> boostIcon;
  Ref<Node> confirmButton;
  Action confirmCallback;
};
