/*
 * Answers the requests about friends from the fixed list of made-up people, without reading or
 * changing the stored state. Stars and scores come from Pick, seeded with a friend's id, so they
 * are the same whenever the game asks. FriendsScores builds the sorted list for a level, and
 * LevelTop and PreviousScore each take their part of it.
 */
#include "base/Lists.h"
#include "base/Text.h"
#include "platform/sandbox/Friends.h"
#include "platform/sandbox/server/GameServer.h"

namespace {

constexpr int kFilterNotPlaying = 1;
constexpr int kTopPlaces = 3;  // The friends in a level's top.

}  // namespace

GameServer::Account GameServer::AccountOf(const SandboxFriend& person) {
  // The network and uid are not filled in: this account exists to be described and is not stored.
  return {.pid = person.id, .firstName = person.firstName, .lastName = person.lastName, .avatar = person.avatarUrl()};
}

Json GameServer::DescribePerson(const Account& person) {
  Json avatars = Json::Array();
  if (!person.avatar.empty()) avatars.Push(Json::Object({{"link", person.avatar}}));
  return Json::Object({{"platform_id", person.pid},
                       {"platform_first_name", person.firstName},
                       {"platform_last_name", person.lastName},
                       {"platform_avatar_info", avatars}});
}

Json GameServer::Contacts() {
  Json contacts = Json::Array();
  for (const SandboxFriend& person : kSandboxFriends) {
    if (!person.plays()) continue;
    const int passed = person.level - 1;
    Json contact = DescribePerson(AccountOf(person));
    contact.Set("online", person.online ? "yes" : "no");
    contact.Set("level", person.level);
    // Two stars for each level passed, plus a made-up share of the third. A friend on level 8 has
    // passed 7 and gets 14 to 20 stars, below the full 21.
    contact.Set("summary_stars", 2 * passed + Pick(person.id, 0, passed));
    contact.Set("mobile", "yes");
    contacts.Push(contact);
  }
  return Json::Object({{"contacts", contacts}});
}

// A friend who has passed a level has a score between its first star and its last.
Json::Items GameServer::FriendsScores() {
  const int level = Number("level");
  const Json stars = catalog.Item("level", level).Path("gradingPoints");
  Json::Items scores;
  for (const SandboxFriend& person : kSandboxFriends) {
    // A friend on level 5 is still playing it, so a score for level 5 needs level 6 or more.
    // Without grading points there is nothing to derive a score from.
    if (person.level <= level || stars.size() == 0) continue;
    const int least = stars.items().front().AsInt(), most = stars.items().back().AsInt();
    // Scores move in tens. With 1000 and 5000 as the limits, Pick answers 0 to 399 and the score
    // lies between 1000 and 4990.
    const int score = least + Pick(person.id, level, (most - least) / 10) * 10;
    scores.push_back(Json::Object({{"pid", person.id}, {"id", person.id}, {"point", score}}));
  }
  std::ranges::sort(scores, std::greater(), [](const Json& entry) { return entry["point"].AsInt(); });
  return scores;
}

Json GameServer::LevelTop() {
  Json::Items top = FriendsScores();
  if (Count(top) > kTopPlaces) top.resize(kTopPlaces);
  return Json::Array(top);
}

// Any friend may be the one overtaken, in the top or below it.
Json GameServer::PreviousScore() {
  for (const Json& entry : FriendsScores()) {
    // The list runs from best to worst, so the first score below the player's is the nearest one:
    // with 900, 700 and 500, a player at 800 gets 700. An equal score is not overtaken.
    if (entry["point"].AsInt() < Number("point")) return entry;
  }
  return Json::Array();
}

// Of the filters, only the one for friends to invite finds anyone.
Json GameServer::Filter() {
  if (Number("id_filter") != kFilterNotPlaying) return Json::Array();
  std::vector<std::string> pids;
  for (const SandboxFriend& person : kSandboxFriends) {
    if (!person.plays() && Count(pids) < Number("count")) pids.emplace_back(person.id);
  }
  return Json::Object({{"pids", Text::Join(pids, ",")}});
}
