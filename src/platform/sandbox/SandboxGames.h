#pragma once

#include "platform/GamesService.h"
#include "platform/sandbox/Sandbox.h"

// The games account. Each saved game is a file of cloud/; what is known about them, the scores and the achievements
// are in games.json. A scripted outcome of "cloud" decides how the next saved game opens.
class SandboxGames : public GamesService {
public:
  explicit SandboxGames(Sandbox& frame) : sandbox(frame) {}

  void Activate(bool withSavedGames) override;
  // Succeeds while there is a network, unless the setting "gamesAccount" is off.
  void Authenticate(OnDone answer) override;
  bool IsAuthenticated() const override { return signedIn; }

  void ReportScore(std::int64_t score, const std::string& leaderboardId, OnDone answer) override;
  void ReportProgress(const std::string& achievementId, double percent, OnDone answer) override;
  void ShowLeaderboard() override;
  void ShowAchievements() override;

  void OpenSavedGame(const std::string& filename, OnSavedGame answer) override;
  void ReadSavedGame(const SavedGame& game, OnBytes answer) override;
  void CommitSavedGame(const SavedGame& game, const std::string& bytes, OnSavedGame answer) override;
  void PickSavedGame(const Picker& picker, OnSavedGame answer) override;

private:
  // Keeps the highest value reported under that id.
  void Report(const char* list, const std::string& id, double value, OnDone answer);
  void ShowList(const char* list, const std::string& title, const char* unit);
  Status StatusOf(const std::string& filename) const;
  std::filesystem::path FileOf(const std::string& filename) const { return sandbox.folder / "cloud" / filename; }

  Sandbox& sandbox;
  bool savedGames = false, signedIn = false;
};
