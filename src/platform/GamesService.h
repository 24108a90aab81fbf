#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The phone's games account: sign-in, saved games, the leaderboard and achievements.
// Every answer comes on a later frame, and an answer that is not wanted may be left empty.
class GamesService {
public:
  enum class Status { Success, AuthenticationError, InternalError, BadInputError, UserClosedUI };

  struct SavedGame {
    std::string filename, description;
    std::int64_t playedSeconds = 0;
  };

  struct Picker {
    std::string title;
    int maxShown = 0;
    bool canCreate = false, canDelete = false;
  };

  using OnDone = std::function<void(bool success)>;
  using OnSavedGame = std::function<void(Status, const SavedGame&)>;
  using OnBytes = std::function<void(Status, const std::string& bytes)>;

  virtual ~GamesService() = default;

  // Comes before anything else.
  virtual void Activate(bool withSavedGames) = 0;
  virtual void Authenticate(OnDone answer) = 0;
  virtual bool IsAuthenticated() const = 0;

  virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, OnDone answer) = 0;
  virtual void ReportProgress(const std::string& achievementId, double percent, OnDone answer) = 0;
  virtual void ShowLeaderboard() = 0;
  virtual void ShowAchievements() = 0;

  // Reads the cache or the network; of two conflicting copies the one played longest wins. A save that does not exist
  // yet opens with no bytes.
  virtual void OpenSavedGame(const std::string& filename, OnSavedGame answer) = 0;
  virtual void ReadSavedGame(const SavedGame& game, OnBytes answer) = 0;
  // Stores the bytes with the description and the played time of `game`.
  virtual void CommitSavedGame(const SavedGame& game, const std::string& bytes, OnSavedGame answer) = 0;
  virtual void PickSavedGame(const Picker& picker, OnSavedGame answer) = 0;
};
