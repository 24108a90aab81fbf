#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "level/LevelDataSaver.h"
#include "level/LevelTypes.h"

class UserData;

// All that the level model asks of the rest of the game. A level is also loaded where there is no board, for the
// daily task's card, so whatever concerns the board does nothing without one.
namespace Surroundings {

// The player.
UserData& Player();
// None for a level that has not been won.
std::optional<int> StarsWon(UserData& player, int levelId);
int TotalStars(UserData& player);
int BonusTurns();
bool HasPassedTutorial(int scenario);

// The level scene.
void PlaySound(const std::string& name);
void ResetExtraMovesOffer();
void RefreshTimePanel();

// The board and its views.
void NextBoardFrame(Action call);
void RestoreTimerBombs();
bool LooksLikeCrystal(const GemPtr& gem);
bool LooksLikeSphere(const GemPtr& gem);
void ShowAsCrystal(const GemPtr& gem);
void ShowAsSphere(const GemPtr& gem);

// The creatures.
void CreateIvy(CellData* cell);
void CreateGoodPet(CellData* cell);
void CreateBadPet(CellData* cell);
// How much food has been made for the pet so far; none without that pet.
std::optional<int> SpheresMade();
std::optional<int> CrystalsMade();
std::optional<BubbleSaveData> SaveBubble(const GemData& gem);
std::vector<LevelDataSaver::TornadoCounters> SaveTornados();
void RestoreTornados(const std::vector<LevelDataSaver::TornadoCounters>& counters);

}  // namespace Surroundings
