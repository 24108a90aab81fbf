/*
 * Picks the gem that enters a cell next. GenerateNewGem asks its sources in a fixed order, and a
 * null from one passes the choice to the next: due gems, garbage, pet food, a nut, then a simple
 * gem. The turn counters, raised by IncrementAppearInterval and reset by the Schedule methods,
 * tell TakeDueGem when a queued bird or rune, or a newly made timer bomb, may come. The Pop
 * methods either draw on the queues or build a gem on the spot.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/catalogs/Controls.h"
#include "app/util/QVExtension.h"
#include "level/LevelData.h"
#include "level/Surroundings.h"
#include "level/catalogs/BoostLibrary.h"
#include "mechanics/nuts/NutGemData.h"

namespace {

constexpr int kMagicWaveCoins = 2;

// Odds of one in the whole part of 1 / probability: 0.3 is one in three, and anything above 0.5 is certain.
// The division must be in single precision, where 1 / 0.1f is 10 and not 9.99...
bool Chance(float probability) {
  using Limits = std::numeric_limits<int>;
  // Held as a double because float cannot hold the largest int: it would round up to 2147483648,
  // which overflows the cast. A probability of 0 gives infinity, which the clamp brings back into
  // range.
  const double odds = 1.0f / probability;
  const int oneIn = std::isnan(odds) ? 0 : static_cast<int>(std::clamp<double>(odds, Limits::min(), Limits::max()));
  return Quorvel::Random::Range(0, oneIn) == 0;
}

GemPtr PopLast(GemList& queue) { return queue.empty() ? nullptr : QVExtension::Pop(queue); }

// Searches from the back, so of several matches the one that PopLast would reach first is taken.
// Null when nothing matches.
template <class Test>
GemPtr PopLastWhere(GemList& queue, Test test) {
  const auto found = std::find_if(queue.rbegin(), queue.rend(), test);
  if (found == queue.rend()) return nullptr;
  // Copied before the erase, which destroys the queue's own pointer.
  GemPtr gem = *found;
  // The base of a reverse iterator lies one past its element, hence the step. In a queue of three
  // with the match at index 1, found.base() is index 2 and std::next(found).base() is index 1.
  queue.erase(std::next(found).base());
  return gem;
}

}  // namespace

GemPtr LevelData::GenerateNewGem(CellData* cell) {
  // Cleared first, so that a mark from an earlier gem does not stay on the cell when this one is
  // not pet food.
  cell->hasCrystall = cell->hasSphere = false;
  if (GemPtr gem = TakeDueGem()) return gem;
  if (GemPtr gem = TryGenerateGarbage()) return gem;
  if (GemPtr gem = TryGeneratePetFood(cell)) return gem;
  if (levelLib->HasGeneratorID(LevelLibItem::ID_NUTS_GENERATOR) && Chance(levelLib->nutProbability)) {
    return PopNutGemByState(GemLibrary::ID_NUT_STATE_1);
  }
  return CreateSimple();
}

// Gives at most one gem a call. If a bird and a rune are both due, the bird goes first and the
// rune's counter stays as it is, so the rune is still due at the next call.
GemPtr LevelData::TakeDueGem() {
  if (birdAppearTurnsInterval >= nextBirdTurnsCount && hasBirdForGeneration()) {
    ScheduleNextBird();
    return PopBirdForGeneration();
  }
  if (runeAppearTurnsInterval >= nextRuneTurnsCount && hasRunesForGeneration()) {
    ScheduleNextRune();
    return PopRuneForGeneration();
  }
  // Bombs are built on demand, so the level's flag is tested here in place of a queue.
  if (timerBombAppearTurnsInterval >= nextTimerBombTurnsCount && levelLib->generateTimerBombs) {
    ScheduleNextTimerBomb();
    GemPtr bomb = PopTimerBombForGeneration();
    bomb->skipNextturnsTillExplosionUpdate = true;
    bomb->isPregenerated = false;
    return bomb;
  }
  // A coin or a clew waits until the board holds none of its kind.
  if (hasCoinsForGeneration() && gems.coinCount == 0) return PopCoinForGeneration();
  if (hasClewForGeneration() && gems.clewCount == 0) return PopClewForGeneration();
  return PopColorBombForGeneration();
}

bool LevelData::generatesMovableGarbage() const {
  return levelLib->isGenerateMovableGarbage || levelLib->HasGeneratorID(LevelLibItem::ID_MOVABLE_GARBAGE_GENERATOR);
}

bool LevelData::generatesAntilineGarbage() const {
  return levelLib->HasGeneratorID(LevelLibItem::ID_ANTILINE_GARBAGE_GENERATOR);
}

// Controls is asked before the level is tested, so its decision is made even on levels without
// garbage. Movable garbage takes precedence over antiline.
GemPtr LevelData::TryGenerateGarbage() const {
  if (Controls::instance->GenerateMovableGarbageGenerationDecision() && generatesMovableGarbage()) {
    return GemData::Make(&GemData::LoadMovableGarbage);
  }
  if (Controls::instance->GenerateAntilineGarbageGenerationDecision() && generatesAntilineGarbage()) {
    return GemData::Make(&GemData::LoadAntilineGarbage);
  }
  return nullptr;
}

// Pet food is a simple gem; the mark on its cell tells the view what to show.
GemPtr LevelData::TryGeneratePetFood(CellData* cell) {
  // The chance is drawn only if the level has the generator. An empty count means that there is no
  // such pet, and then no food is due. The limit is exclusive: with a limit of 3, food is made at
  // counts 0 to 2.
  const auto isDue = [&](int generator, float probability, std::optional<int> made, int most) {
    return levelLib->HasGeneratorID(generator) && Chance(probability) && made && *made < most;
  };
  // Crystals come first, and a sphere is tried only when no crystal is due, so a cell never gets
  // both marks here.
  if (isDue(LevelLibItem::ID_CRYSTALL_GENERATOR, levelLib->crystallProbability, Surroundings::CrystalsMade(),
            levelLib->maxCrystallCount)) {
    cell->hasCrystall = true;
  } else if (isDue(LevelLibItem::ID_SPHERE_GENERATOR, levelLib->sphereProbability, Surroundings::SpheresMade(),
                   levelLib->maxSphereCount)) {
    cell->hasSphere = true;
  } else {
    return nullptr;
  }
  GemPtr food = CreateSimple();
  food->cell = cell;
  return food;
}

GemPtr LevelData::CreateSimple() {
  const ColorPtr color = DrawColor();
  // Controls is asked for extra time only on levels that are not played by moves.
  const bool withExtraTime = !isMoveLevel() && Controls::instance->GenerateExtraTimeGenerationDecision();
  return GemData::Make(&GemData::LoadSimple, color, withExtraTime);
}

ColorPtr LevelData::DrawColor() const {
  return ColorLibrary::instance->GetItem(QVExtension::QVGetRandomElement(altColors ? *altColors : levelLib->colors));
}

// Starts again from the level's own colours each time, so prohibitions replace one another and do
// not add up. With colours 1, 2 and 3, prohibiting 2 leaves 1 and 3; a null colour brings back the
// full list.
void LevelData::SetProhibitedColor(const ColorPtr& color) {
  altColors.reset();
  if (color) std::erase(altColors.emplace(levelLib->colors), color->id);
}

void LevelData::ScheduleNextRune() {
  nextRuneTurnsCount = Quorvel::Random::Range(1, Controls::instance->runeAppearTurnsMaxInterval);
  runeAppearTurnsInterval = 0;
}

void LevelData::ScheduleNextBird() {
  nextBirdTurnsCount = Quorvel::Random::Range(1, Controls::instance->birdAppearTurnsMaxInterval);
  birdAppearTurnsInterval = 0;
}

void LevelData::ScheduleNextTimerBomb() {
  nextTimerBombTurnsCount = Quorvel::Random::Range(1, levelLib->timerBombMaxInterval);
  timerBombAppearTurnsInterval = 0;
}

// The counters grow by the number that Count gives, not by one. If it gives 2 for runes and the
// drawn wait is 3, the counter goes 2, 4 and a rune is due after two calls.
void LevelData::IncrementAppearInterval() {
  const LevelConditions& goals = levelLib->conditions;
  runeAppearTurnsInterval += Count(goals.guide);
  birdAppearTurnsInterval += Count(goals.bird) + Count(goals.colorBird);
  if (hasTimerBombs()) ++timerBombAppearTurnsInterval;
}

void LevelData::LoadStartBoosts(const std::vector<int>& boosts) {
  if (Contains(boosts, BoostLibrary::ID_MAGIC_WAVE)) LoadMagicWaveGeneration();
}

void LevelData::LoadMagicWaveGeneration() {
  hasCoinStartBoost = true;
  // Coins already queued are dropped, so the queue holds exactly kMagicWaveCoins afterwards.
  coinsToGenerate.clear();
  for (int i = 0; i < kMagicWaveCoins; ++i) coinsToGenerate.push_back(GemData::Make(&GemData::LoadCoin));
}

void LevelData::LoadColorBombGeneration() { colorBombToGenerate = GemData::Make(&GemData::LoadColorBomb); }

GemPtr LevelData::PopRuneForGeneration() { return PopLast(runesToGenerate); }
GemPtr LevelData::PopBirdForGeneration() { return PopLast(birdsToGenerate); }
GemPtr LevelData::PopCoinForGeneration() { return PopLast(coinsToGenerate); }
GemPtr LevelData::PopClewForGeneration() { return PopLast(clewsToGenerate); }

GemPtr LevelData::PopRuneForGenerationByID(int gemID) {
  return PopLastWhere(runesToGenerate, [&](const GemPtr& rune) { return rune->kindId() == gemID; });
}

// Prefers a queued bird of the given colour. Failing that, a level with a plain bird goal has its
// last bird recoloured; other levels get null, as does an empty queue.
GemPtr LevelData::PopBirdForGenerationByColor(const ColorPtr& color) {
  GemPtr bird =
      PopLastWhere(birdsToGenerate, [&](const GemPtr& queued) { return ColorLibrary::Compare(queued->color, color); });
  if (bird || !birdCondition) return bird;
  // To a plain bird goal any colour will do.
  bird = PopBirdForGeneration();
  if (bird) bird->ChangeColor(color);
  return bird;
}

GemPtr LevelData::PopTimerBombForGeneration() { return PopTimerBombForGenerationByColor(DrawColor()); }

// Takes nothing from a queue: the bomb is new, gets its countdown from the level record and is
// listed in timerBombs, where it stays until PushTimerBombForGeneration removes it.
GemPtr LevelData::PopTimerBombForGenerationByColor(const ColorPtr& color) {
  GemPtr bomb = GemData::Make(&GemData::LoadTimerBomb, color);
  bomb->turnsTillExplosion = levelLib->timerBombTurnsCount;
  timerBombs.push_back(bomb);
  return bomb;
}

// Queues nothing, but takes the bomb off the list and cleans it up. The pointer is passed by value
// to keep the gem alive once the list has let go of it.
void LevelData::PushTimerBombForGeneration(GemPtr gem) {
  RemoveFirst(timerBombs, gem);
  gem->Cleanup();
}

GemPtr LevelData::PopNutGemByState(int nutLibItemID) {
  auto nut = std::make_shared<NutGemData>();
  nut->loadNut(nutLibItemID);
  return nut;
}
