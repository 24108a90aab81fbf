#pragma once

#include <string>
#include <vector>

#include "app/catalogs/BaseLibrary.h"
#include "level/records/Drops.h"
#include "level/records/Needs.h"
#include "shop/currency/Price.h"

// The words and pictures of a wall post, a request or a mailbox row, and what accepting it pays.
struct ViralityLibItem : BaseLibItem {
  int type = 0;
  std::vector<std::string> wallText;  // Text keys.
  std::vector<std::string> _wallPicture;
  std::string windowTitle;  // The text key of a post's title.

  std::string viralityType;                        // "ask" on a gift and "give" on a request.
  std::string viralityText;                        // Shown as it stands: the game's own message, or a reply.
  std::string viralityTitle, windowSecondaryText;  // The text keys of a chest row's two lines.
  Drops drops;
  int giveViralityID = 0;  // The reply that is offered after accepting; 0 for none.

  // Carried by the format; nothing reads them.
  std::string viralityExtraText, wallTitle, windowPrimaryText, wallExtraText, linkText, postType;
  Price price;
  Needs needs;
  int countLimitation = 0;

  // Each call draws again. The message is in the player's language, with its placeholders still in it.
  std::string wallMessage() const;
  std::string wallPicture() const;

  void Members(RecordIO& io);
};

using ViralityPtr = std::shared_ptr<const ViralityLibItem>;

// The templates of all that the game says on a social network and in the mailbox.
class ViralityLibrary : public Catalog<ViralityLibrary, ViralityLibItem> {
public:
  static constexpr int TYPE_NONE = 0, TYPE_ASK_LIVES = 1, TYPE_GIVE_LIVES = 2, TYPE_ADMIN_PRESENT = 3;
  static constexpr int TYPE_INVITE_GOAL = 4, TYPE_SCORE_OVERTAKE = 5, TYPE_LEVEL_OVERTAKE = 6, TYPE_FRIEND_TURNS = 7;
  static constexpr int TYPE_LEVEL_COMPLETE = 8, TYPE_LEVEL_FIRST_PLACE = 9, TYPE_ZONE_UNLOCK = 10, TYPE_INVITE = 11;
  static constexpr int TYPE_DAILY_BONUS = 12, TYPE_ASK_PLATE = 13, TYPE_GIVE_PLATE = 14, TYPE_GOAL_STREAM = 15;
  static constexpr int TYPE_FINISH_3_STARS_LEVEL = 16, TYPE_MOB_SCORE_OVERTAKE = 27;
  // These two are ids, of templates whose type is TYPE_NONE.
  static constexpr int TYPE_OPEN_CHEST_VK_OK = 24, TYPE_OPEN_CHEST_FB = 47;

  // The first of that type, or null.
  ViralityPtr GetByType(int type) const;
};
