/*
 * Gives the mechanics tests one fixture that opens a level from its text, plays it by swaps and
 * taps, and reads back its cells, views and goal counters. Open has to come first, since the
 * accessors go through PlayPanel::instance and its level.
 */
#pragma once

#include <cmath>

#include "board/PlayPanel.h"
#include "board/views/CellView.h"
#include "board/views/CellsLayer.h"
#include "board/views/GemView.h"
#include "board/views/GemsLayer.h"
#include "driver/board/BoardDriver.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "level/LevelData.h"
#include "support/Fixtures.h"

// A level of the board's creatures, opened from its text and played through real input.
class MechanicsTest : public GameTest {
protected:
  void Open(const std::string& text, int seed = 1) {
    BoardDriver::FinishStarting(*driver);
    BoardDriver::OpenLevel(*driver, BoardDriver::LevelFromText(text), seed);
  }
  PlayPanel& Board() const { return *PlayPanel::instance; }
  LevelData& Level() const { return *Board().level; }
  static CellData* Cell(int row, int col) { return BoardDriver::Cell(row, col); }
  Node& ViewOf(int row, int col) const { return Board().cellsLayer->ViewOf(Cell(row, col)).node(); }
  void Swap(int fromRow, int fromCol, int toRow, int toCol) {
    BoardDriver::Swap(*driver, Cell(fromRow, fromCol), Cell(toRow, toCol));
  }
  void TapCell(int row, int col) { driver->Tap(BoardDriver::PointOf(Cell(row, col))); }
  void Settle(float seconds = 60) {
    // A failed ASSERT returns from this helper alone, so the calling test records the failure and
    // still goes on to its next line.
    ASSERT_TRUE(driver->WaitUntil(BoardDriver::IsSettled, seconds)) << "the board does not calm";
  }
  // What the goals panel's counter with this icon shows, such as "1/3"; empty without one.
  static std::string Counter(std::string_view icon) {
    const Ref<Node> counter = Scene::Find(icon);
    if (!counter) return "";
    const Ref<Node> items = counter->FindChild("ItemsCount");
    if (!items || !items->IsActive()) return counter->Child("Label").Get<Label>().text();
    return items->Get<Label>().text() + counter->Child("ItemsCount/TotalCount").Get<Label>().text();
  }
  // Sixty ticks make a second, so 0.5 gives 30. Rounding to the nearest keeps a product just under
  // a whole number from losing a tick.
  void Seconds(float seconds) { driver->Tick(static_cast<int>(std::lround(seconds * 60))); }
};
