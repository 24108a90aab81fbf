#pragma once

#include <optional>
#include <vector>

#include "level/LevelTypes.h"

class NutGemData;

// A waiting combo that blows the nuts of a line, or of both lines through the cell when `isFull`.
struct LineCombo {
  CellData* cell = nullptr;
  bool isVertical = false, isFull = false;
};

// The states of a nut, and the nut combos that wait for the board to fire them.
class NutManager {
public:
  // Nuts of one state share a colour that no other gem has, so they match one another and nothing else.
  static constexpr int kWholeNutColor = 1001, kCrackedNutColor = 1002;

  static NutManager& Instance();

  // These two answer null when there is none.
  static GemKindPtr NextDownGradeForNut(int currentLibItemID);
  ColorPtr GetVirtulColorForNut(int nutLibItemID) const;
  // The last hit emptied a cracked nut.
  static bool IsReadyToFlyOut(const NutGemData& nutData);

  void PushNutForComboBlastBoom(CellData* celldata) { comboBoomBlast.push_back(celldata); }
  void PushNutForComboBlastLine(CellData* celldata, bool isVertical, bool isFull);
  // The last pushed, or none.
  CellData* ComboBoomBlastCellPop();
  std::optional<LineCombo> ComboLineBlastCellPop();
  // Waiting combos point at cells, so a level that starts forgets those of the one before.
  void ForgetCombos();

private:
  NutManager();

  CellList comboBoomBlast;
  std::vector<LineCombo> verHorLineCombos;
  ColorPtr nutState1ColorLib, nutState2ColorLib;
};
