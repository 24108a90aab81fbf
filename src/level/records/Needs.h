#pragma once

#include <vector>

#include "base/Record.h"

class UserData;

struct BaseNeedItem {
  virtual ~BaseNeedItem() = default;
  virtual bool isEmpty() const = 0;
  virtual bool TestPlayerMeets(UserData& userData) const = 0;
};

// Levels that must have been won.
struct LevelCompleteListNeedItem : BaseNeedItem {
  std::vector<int> items;  // Level ids.

  bool isEmpty() const override { return items.empty(); }
  bool TestPlayerMeets(UserData& userData) const override;
  void Members(RecordIO& io) { io("items", items); }
};

// The stars that a zone's chest asks for.
struct StarZone {
  int id = 0, count = 0;

  void Members(RecordIO& io) { io("id", id)("count", count); }
};

// Stars that must have been collected over all levels. The test does not look at `starZone`.
struct StarTotalCountNeedItem : BaseNeedItem {
  int starCount = 0;
  StarZone starZone;

  bool isEmpty() const override { return starCount == 0; }
  bool TestPlayerMeets(UserData& userData) const override;
  void Members(RecordIO& io) { io("starCount", starCount)("starZone", starZone); }
};

// What the player must have done before something opens. An empty requirement is met.
class Needs {
public:
  Needs() = default;
  // From {"completed_level_list": [{"id": 3}], "total_stars": 10, "star_zone": [{"id": 2, "count": 20}]}.
  explicit Needs(const Json& source);

  // They point into this object.
  std::vector<const BaseNeedItem*> items() const { return {&_levels, &_stars}; }
  const LevelCompleteListNeedItem& GetLevelCompleteNeedItem() const { return _levels; }
  const StarTotalCountNeedItem& GetStarTotalCountNeedItem() const { return _stars; }

  bool TestIsPlayerMeets(UserData& userData) const;
  bool TestIsPlayerMeetsExceptStars(UserData& userData) const { return _levels.TestPlayerMeets(userData); }
  std::vector<const BaseNeedItem*> GetNotMetByPlayerItems(UserData& userData) const;

  // The catalogs' form, {"_levels": {"items": [3]}, "_stars": {"starCount": 10, "starZone": {"id": 2, "count": 20}}}.
  void Members(RecordIO& io) { io("_levels", _levels)("_stars", _stars); }

private:
  LevelCompleteListNeedItem _levels;
  StarTotalCountNeedItem _stars;
};
