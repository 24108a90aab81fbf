#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "social/ViralityLibrary.h"

// The rules of the mailbox, apart from its screen.
namespace Mailbox {

// The game itself, as a sender.
inline constexpr char SYSTEM_USER[] = "500";
// A row without a sender: a chest.
inline constexpr char NO_SENDER[] = "0";
// Lives that may be taken from friends in a day.
inline constexpr int kDailyLives = 10;

// The rows of the game server's reply; none if it is a refusal or cannot be read. A row that the player has already
// answered is left out, and the answer that the server missed is sent again.
Json::Items ServerRows(const std::string& reply);
// Tells the server that the player accepted or declined these messages (ids joined by commas), and remembers it for
// the account until the server no longer lists them to it, so that a gift is never paid twice. What is remembered
// reaches the disk with the next write.
void Answer(const std::string& action, const std::string& ids);
// The zone chests that the player has earned and not yet opened, zone by zone.
std::vector<int> AvailableChests();
// The template of a chest's row on the current network; 0 without a network.
int ChestTemplateId();
// A row for that chest, in the server's form.
Json ChestRow(int chestId);
// The first zone that holds the chest; 0 for none.
int ZoneOfChest(int chestId);

// Whether the gift is lives and the player has taken all that a day allows.
bool OverLifeLimit(const ViralityLibItem& gift);
// Pays an accepted gift, and offers the reply if it has one. The message is remembered as accepted in the write that
// saves the payment; the caller tells the server after it.
void PayGift(const ViralityLibItem& gift, const std::string& friendId, const std::string& messageId);
// Fills in the player's name and, where the text asks for it, the feminine endings.
std::string ReplyText(const std::string& pattern, const std::string& firstName, const std::string& sex);

}  // namespace Mailbox
