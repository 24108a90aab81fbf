#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "level/LevelDataSaver.h"
#include "level/LevelTypes.h"

// All that the level model asks of the level scene, the board and its creatures. A level is also loaded where there
// are none, for the daily task's card; then these do nothing.
namespace Surroundings {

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
