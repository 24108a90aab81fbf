#pragma once

#include <string>
#include <vector>

#include "base/Record.h"

// All that the sandbox's game server remembers: server.json.
struct ServerState {
  struct Result {
    int level = 0, score = 0, type = 0;

    void Members(RecordIO& io) { io("level", level)("score", score)("type", type); }
  };

  struct Message {
    int id = 0, templateId = 0;
    std::string sender;  // A social id.
    std::int64_t creation = 0;

    void Members(RecordIO& io) { io("id", id)("templateId", templateId)("sender", sender)("creation", creation); }
  };

  struct Quest {
    int day = 0, level = 0, wins = 0, score = 0;

    void Members(RecordIO& io) { io("day", day)("level", level)("wins", wins)("score", score); }
  };

  // Days are counted from 1970, in UTC.
  struct Account {
    std::string network, pid;  // A player who has not signed in is "local", with the device's id.
    std::string uid;           // Given by the first sync.
    std::string firstName, lastName, avatar;
    int sessions = 0;
    // What a new account is owed is told in every reply that the game merges, until a request shows that the game
    // has kept one: a sync that carries other coins than the one that registered it (`carriedCoins`, -1 for none
    // noted) comes from the account's own save, which the game writes with the merge; and only a merged reply gives
    // the game the account's uid.
    bool welcomePending = false;
    int coinsOwed = 0, carriedCoins = -1;
    bool bonusScreenDone = false;
    std::vector<Result> results;
    std::vector<int> chests;

    std::vector<Message> mail;
    int livesAccepted = 0, livesAcceptedOn = 0;
    int weeklyBonusOn = 0;

    std::vector<Quest> quests;
    std::vector<int> dailyBonusDays;

    bool isLocal() const { return network == "local"; }

    void Members(RecordIO& io) {
      io("network", network)("pid", pid)("uid", uid)("firstName", firstName)("lastName", lastName)("avatar", avatar);
      io("sessions", sessions)("welcomePending", welcomePending)("coinsOwed", coinsOwed)("carriedCoins", carriedCoins);
      io("bonusScreenDone", bonusScreenDone)("results", results)("chests", chests);
      io("mail", mail)("livesAccepted", livesAccepted)("livesAcceptedOn", livesAcceptedOn);
      io("weeklyBonusOn", weeklyBonusOn)("quests", quests)("dailyBonusDays", dailyBonusDays);
    }
  };

  std::vector<Account> accounts;
  int lastUid = 40000, lastMessageId = 0;
  int eventsBeganOn = 0;

  void Members(RecordIO& io) {
    io("accounts", accounts)("lastUid", lastUid)("lastMessageId", lastMessageId)("eventsBeganOn", eventsBeganOn);
  }
};
