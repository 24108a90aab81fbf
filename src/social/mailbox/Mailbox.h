#pragma once

#include <vector>

#include "base/Json.h"
#include "level/LevelTypes.h"
#include "social/ViralityLibrary.h"

// The rules of the mailbox, apart from its screen.
namespace Mailbox {

// The rows of the game server's reply; none if it is a refusal or cannot be read.
Json::Items ServerRows(const std::string& reply);
// The zone chests that the player has earned and not yet opened.
std::vector<int> AvailableChests();
// The template of a chest's row on the current network; 0 without a network.
int ChestTemplateId();
// A row for that chest, in the server's form.
Json ChestRow(int chestId);

// Pays an accepted gift, and offers the reply if it has one.
void PayGift(const ViralityLibItem& gift, const std::string& friendId);
// Fills in the player's name and, where the text asks for it, the feminine endings.
std::string ReplyText(const std::string& pattern, const std::string& firstName, const std::string& sex);

}  // namespace Mailbox
