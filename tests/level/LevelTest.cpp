/*
 * Builds a live level from text or a record and writes its gem colours as text. Both loads end in
 * one path that seeds the random source before the level loads, so a seed gives repeatable boards.
 */
#include "level/LevelTest.h"

#include "app/util/Random.h"

LevelData& LevelTest::Load(std::string_view text, int seed, const std::vector<int>& startBoosts) {
  LevelLibItem record = LevelText(text).record;
  if (record.colors.empty()) record.colors = {1, 2, 3, 4};
  return Load(record, seed, startBoosts);
}

LevelData& LevelTest::Load(const LevelLibItem& record, int seed, const std::vector<int>& startBoosts) {
  Quorvel::Random::InitState(seed);
  // Destroys the previous level, so references kept from an earlier Load dangle.
  level = std::make_unique<LevelData>();
  level->Load(std::make_shared<LevelLibItem>(record), startBoosts, true);
  return *level;
}

std::string LevelTest::Colors() const {
  std::string text;
  for (const CellData* cell : level->cells.list) {
    if (cell->col == 0 && cell->row > 0) text += '/';
    text += cell->gem ? std::to_string(cell->gem->colorId()) : ".";
  }
  return text;
}
