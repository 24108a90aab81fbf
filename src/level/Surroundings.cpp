#include "level/Surroundings.h"

#include "base/Error.h"

// TODO(level): call the player, the board and the creatures once their headers are there.
namespace Surroundings {

UserData& Player() { throw Error("There is no player profile yet"); }
std::optional<int> StarsWon(UserData&, int) { return std::nullopt; }
int TotalStars(UserData&) { return 0; }
int BonusTurns() { return 0; }
bool HasPassedTutorial(int) { return false; }

void PlaySound(const std::string&) {}
void ResetExtraMovesOffer() {}
void RefreshTimePanel() {}

void NextBoardFrame(Action) {}
void RestoreTimerBombs() {}
bool LooksLikeCrystal(const GemPtr&) { return false; }
bool LooksLikeSphere(const GemPtr&) { return false; }
void ShowAsCrystal(const GemPtr&) {}
void ShowAsSphere(const GemPtr&) {}

void CreateIvy(CellData*) {}
void CreateGoodPet(CellData*) {}
void CreateBadPet(CellData*) {}
std::optional<int> SpheresMade() { return std::nullopt; }
std::optional<int> CrystalsMade() { return std::nullopt; }
std::optional<BubbleSaveData> SaveBubble(const GemData&) { return std::nullopt; }
std::vector<LevelDataSaver::TornadoCounters> SaveTornados() { return {}; }
void RestoreTornados(const std::vector<LevelDataSaver::TornadoCounters>&) {}

}  // namespace Surroundings
