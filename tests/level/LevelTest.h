#pragma once

#include <memory>
#include <string>

#include "level/LevelData.h"
#include "pack/levels/Levels.h"
#include "support/Fixtures.h"

// A live level without a board, on the game's own catalogs.
class LevelTest : public EngineTest {
protected:
  // Loads a level from its text, which is not checked: `Load("colors 1 2 3\n board 1 2 / o s")`.
  LevelData& Load(std::string_view text, int seed = 1, const std::vector<int>& startBoosts = {});
  LevelData& Load(const LevelLibItem& record, int seed = 1, const std::vector<int>& startBoosts = {});

  CellData* Cell(int row, int col) const { return level->cells.At(row, col); }
  // The gems' colours, as "12./340": 0 is a colourless gem, and a dot is none.
  std::string Colors() const;
  static ColorPtr Color(int id) { return ColorLibrary::instance->GetItem(id); }

  Pack::LevelCatalogs catalogs{SourcePath("content/catalogs")};
  std::unique_ptr<LevelData> level;
};
