#pragma once

#include <vector>

#include "app/catalogs/BaseLibrary.h"
#include "level/LevelTypes.h"

// Something that a cell carries. Which ids are shells, blocks and so on is up to the tuning record.
struct CellElementLibItem : BaseLibItem {
  bool isFront = false, isReliance = false;  // Carried by the format.
  int nextCellElement = 0;                   // What a hit leaves; nothing if no record has this id.

  void Members(RecordIO& io);

  bool isShell() const;  // Plain or coloured.
  bool isColored() const;
  bool isShellPearl() const;
  bool isBlock() const;
  bool isRavel() const;
};

// The kinds of cell element.
class CellElementLibrary : public Catalog<CellElementLibrary, CellElementLibItem> {
public:
  static constexpr int ID_FETTER = 3;
  static constexpr int ID_FLOOR = 5;  // A barrier under the cell.
  static constexpr int ID_GENERATOR = 6;
  static constexpr int ID_RUNE_RECEIVER = 8;
  static constexpr int ID_FOG = 9;
  static constexpr int ID_PORTAL_IN = 10;
  static constexpr int ID_PORTAL_OUT = 11;
  static constexpr int ID_PORTAL_COLOR_CONVERTER = 12;
  static constexpr int ID_MOVABLE_GARBAGE_START_POSITION = 13;
  static constexpr int ID_ANTILINE_GARBAGE_START_POSITION = 15;
  static constexpr int ID_BIRD_START_POSITION = 18;
  static constexpr int ID_TIMER_BOMB_START_POSITION = 19;
  static constexpr int ID_GOOD = 20;
  static constexpr int ID_BUBBLE_START_POSITION = 21;  // Never on a board: 21 is the bad pet.
  static constexpr int ID_BAD = 21;
  static constexpr int ID_SPHERE = 22;
  static constexpr int ID_CRYSTALL = 23;
  static constexpr int ID_IVY = 25;
  static constexpr int ID_TORNADO = 26;
  static constexpr int ID_CHAMELEON = 27;
  static constexpr int ID_PEARL = 31;

  ElementPtr fetterItem() const { return GetItem(ID_FETTER); }
  ElementPtr floorItem() const { return GetItem(ID_FLOOR); }
  ElementPtr generatorItem() const { return GetItem(ID_GENERATOR); }
  ElementPtr runeRecieverItem() const { return GetItem(ID_RUNE_RECEIVER); }
  ElementPtr fogItem() const { return GetItem(ID_FOG); }
  ElementPtr colorConverterPortalItem() const { return GetItem(ID_PORTAL_COLOR_CONVERTER); }
  ElementPtr movableGarbageStartPositionItem() const { return GetItem(ID_MOVABLE_GARBAGE_START_POSITION); }
  ElementPtr antilineGarbageStartPositionItem() const { return GetItem(ID_ANTILINE_GARBAGE_START_POSITION); }
  ElementPtr birdStartPosition() const { return GetItem(ID_BIRD_START_POSITION); }
  ElementPtr timerBombStartPosition() const { return GetItem(ID_TIMER_BOMB_START_POSITION); }
  ElementPtr good() const { return GetItem(ID_GOOD); }
  ElementPtr bubbleStartPositionItem() const { return GetItem(ID_BUBBLE_START_POSITION); }
  ElementPtr bad() const { return GetItem(ID_BAD); }
  ElementPtr sphere() const { return GetItem(ID_SPHERE); }
  ElementPtr crystall() const { return GetItem(ID_CRYSTALL); }
  ElementPtr ivy() const { return GetItem(ID_IVY); }
  ElementPtr tornadoItem() const { return GetItem(ID_TORNADO); }
  ElementPtr chameleonItem() const { return GetItem(ID_CHAMELEON); }
  ElementPtr pearlItem() const { return GetItem(ID_PEARL); }

  // The layers of each family, as the tuning record lists them; ids without a record are left out.
  std::vector<ElementPtr> shellItems() const;
  std::vector<ElementPtr> shellPearlItems() const;
  std::vector<ElementPtr> blockItems() const;
  std::vector<ElementPtr> colorShellItems() const;
  std::vector<ElementPtr> ravelItems() const;

private:
  std::vector<ElementPtr> ItemsOf(const std::string& ids) const;
};
