#pragma once

#include <map>

#include "level/LevelTypes.h"
#include "mechanics/IMechanics.h"

class CellView;

// A plant with a body two cells tall and eight legs, each of which holds a gem like a fetter. It leaves the board
// with its last leg.
class IvyMechanics : public IMechanics {
public:
  // The cells of its shape; `center` is the main cell.
  enum class LinkType {
    topLeft,
    topRight,
    left,
    center,
    right,
    bottomLeft,
    bottom,
    bottomRight,
    underBottomLeft,
    underBottomRight
  };

  static constexpr float PRESTART_WINDOW_TIME = 2;  // Until the body appears.
  static constexpr float ANIMATION_TIME = 0.5f;     // From then until the legs do.

  // An ivy whose shape does not fit on the board is left out, with a logged error.
  static void Create(CellData* cell);
  // Shows an ivy without the opening wait and without making it a goal.
  void Load(CellData* cell);
  // Breaks the leg on a cell.
  void CleanCell(CellData* cell);

protected:
  void OnFirstFrame() override;

private:
  void TakeBodyCell(CellData* cell);
  void GrowLegs();
  void RemoveBody();
  void RemoveBodyCell(CellView& view);

  int leftedCellsCount = 8;
  std::map<LinkType, Ref<CellView>> involvedCellViews;
};
