#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "base/Json.h"

struct Match3;

// The analytics rows: one flat object for each thing that the player does. They wait here until QVEvents uploads them.
// Each Add answers its row, which is empty while the tuning record has analytics off.
class LogTable {
public:
  struct TransactionType {
    static constexpr char VIRALITY[] = "Virality", BOOST[] = "Boost", ALCHEMY[] = "Alchemy", CHEST[] = "Chest",
                          MARKET[] = "Market", BULBULATOR[] = "Bulbulator";
    static constexpr char LEVEL_START[] = "Start", LEVEL_LOSING[] = "Fail", LEVEL_COMPLETE[] = "Finish";
    static constexpr int CURRENCY2 = 1;
  };

  static constexpr int MAX_TABLES = 100;

  static inline Json::Items jarr;  // Oldest first.

  static Json AddTransactionSpend(int levelId, int objectId);
  static Json AddTransactionLevel(int levelId, bool useBoost, bool useTurns, int turns, const std::string& status,
                                  int starsCount, int earnedPoints, int levelTime, const Match3& matchSelf,
                                  const Match3& matchAll, bool needSendLevelSeed);
  static Json AddTransactionBuy(int levelId, const std::string& objectType, int objectId, int amount);
  static Json AddTransactionGifts(const std::string& objectType, int objectId, int amount);
  static Json AddTransactionVirality(int objectId, bool appUser, const std::string& fromPid, const std::string& toPid,
                                     const std::string& objectType);
  static Json AddUser();

  // The oldest row makes room when the buffer is full.
  static void AddToList(Json row);
  // By the server's clock, once a sync has told it.
  static std::tm GetCreationDate();

  // The file holds the rows that have not been delivered. Its failures are swallowed.
  static std::filesystem::path PATH();
  // Moves the buffer's rows in behind the file's, and keeps the newest.
  static void WriteToFile();
  static Json::Items ReadFromFile();
  // Takes rows that were delivered out of the file.
  static void CleanupFile(const Json::Items& delivered);
};
