#pragma once

#include "level/records/Drops.h"
#include "ui/windows/WindowController.h"

class Grid;
class Label;
class Sprite;

// One thing of a reward: coins, lives or a boost, with its amount.
class DailyBonusDropItem : public Component {
public:
  void Fields(FieldList& fields) override;

  void LoadMoney(int amount);
  void Load(const LifeDropItem& life);
  // Answers false for a boost that the catalog does not know.
  bool Load(const BoostDropItem& boost);

private:
  Ref<Sprite> icon, boostIcon;
  Ref<Label> count;
};

// Lists a reward that the player has just received, one tile for each thing, after the window has opened. It gives
// nothing itself: the caller has already paid.
class BonusReceivedWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  void Load(const Drops& drops, Action confirmCallback);

protected:
  void OnFirstFrame() override;
  void OnOpened() override;

private:
  void LoadItems(const Drops& reward);
  DailyBonusDropItem& AddTile();
  void OnConfirmClick();

  Ref<Node> confirmButton;
  Ref<Grid> items;
  Drops drops;
  Action confirmCallback;
};
