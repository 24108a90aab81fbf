#pragma once

#include <functional>
#include <vector>

#include "level/LevelTypes.h"

// A generated gem, and the way to give it back to where it came from.
struct GemListDataGenerationGemInfo {
  GemPtr gem;
  std::function<void(GemPtr)> pushFunc;

  void Reset() const;
};

struct GenerateCellData {
  CellData* Cell;
  bool CanRecolor;
};

// The cells that one colouring pass walks.
class GenerateCell {
public:
  void AddRange(const CellList& list, bool canRecolor);
  const std::vector<GenerateCellData>& GetCellsList() const { return cells; }
  // Those with a coloured gem, in reading order; a cell that is listed twice keeps its first listing.
  std::vector<GenerateCellData> GetReadyCells() const;

private:
  std::vector<GenerateCellData> cells;
};

// The working state of one generated fill: special gems go on their start cells, creatures are made, and every other
// cell gets a simple gem. The order of its seeded draws decides the board, so it must not change.
class GemListDataGenerationInfo {
public:
  explicit GemListDataGenerationInfo(const CellList& manuallyList);

  void PrepareCells(const CellList& sourceCellList);
  void Generate(LevelData& level);
  void PushGemsToList(GemList& list) const;
  // Takes every generated gem off the board again.
  void Reset();

private:
  using PopFunc = std::function<GemPtr()>;
  using PushFunc = std::function<void(GemPtr)>;

  void GenerateSpecialGems(LevelData& level);
  void CreateCreatures(CellListData& cells) const;
  void TryGenerateGems(const CellList& cellList, const PopFunc& popFunc, const PushFunc& pushFunc, int count);
  static CellData* GetRandomCellWithoutGem(const CellList& list);
  void Place(const GemPtr& gem, CellData* cell, const PushFunc& pushFunc);

  void TryGenerateSimpleGems(const LevelData& level);
  void TryRegenerateAllGemsColors(const LevelData& level);
  void GenerateColors(const LevelData& level, const std::vector<GenerateCellData>& miscCells, bool needGenerateGem);
  static bool GetColorsByGemLib(const LevelData& level, const CellData* miscCell);

  CellList manuallyFilledCellsList;  // Those whose colour the colouring must heed.
  CellList workCells, freeCells, generatorCells, simpleCells;
  CellList movableGarbageStartPositionCells, antilineGarbageStartPositionCells;
  CellList birdStartPositionCells, timerBombStartPositionCells;
  CellList ivyCells, goodCells, badCells, sphereCells, crystallCells;
  std::vector<GemListDataGenerationGemInfo> generatedGemInfos;
};
