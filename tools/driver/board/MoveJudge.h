#pragma once

#include "level/LevelTypes.h"

class PlayPanel;

struct Move {
  CellData *from = nullptr, *to = nullptr;
  float worth = 0;
};

// Weighs the moves on a calm board as an attentive player would: by what the swap itself hits and makes, toward the
// level's goals. It foresees no cascade or refill, knows of no hidden pearl, and draws no random number.
class MoveJudge {
public:
  explicit MoveJudge(const PlayPanel& playPanel);

  // Every swap that would count as a move, the best first.
  std::vector<Move> RankMoves();

private:
  struct Hit {
    CellData* cell;
    ColorPtr color;  // Of the match; none for a blast.
  };

  // These work out the hits of the swap that has been made on the model, and tell whether it does anything.
  bool TryCombo(CellData* mainCell, CellData* otherCell);
  bool TryMatch(CellData* mainCell);
  void Strike(CellData* cell, const ColorPtr& color = nullptr);
  void StrikeAll(const CellList& cells);
  void Fire(CellData* cell);
  CellList Square(const CellData* center, int radius) const;
  CellList CellsOfColor(const ColorPtr& color) const;
  ColorPtr CommonestColor() const;

  float WorthOfHits() const;
  float WorthOfLayers(const CellData* cell, const ColorPtr& color) const;
  float WorthOfWall(const CellData* cell) const;
  float WorthOfGem(const CellData* cell) const;
  float WorthOfSpecial(int kind, bool vertical) const;
  float WorthForRunes() const;
  float WorthForMice() const;
  float WorthOfNearness(const CellData* cell) const;
  bool Removes(const CellData* cell) const;

  const PlayPanel& board;
  LevelData& level;
  CellList goalCells;

  // Of the move being weighed.
  std::vector<Hit> hits;
  CellList spared;  // Their gems do not fire: they are used up by a combo, or have fired already.
  float worth = 0;
};
