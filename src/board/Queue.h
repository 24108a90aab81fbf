#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "level/LevelTypes.h"

// The board's action queues, in the order in which they are drained.
enum class QueueEnum {
  Fall,
  SimpleCross,
  WideCross,
  LineHit,
  BombHit,
  SimpleHit,
  NextHit,
  GemHitOnWin,
  ColorBombBlast,
  CellWallHit,
  Other,
  Boost,
  ProcessAction,
  Nuts,
  Clew,
};

using CellAction = std::function<void(CellData*)>;

// One scheduled action of the board.
struct QueueData {
  // The operations that `Method` can name.
  static constexpr char kHitCell[] = "CheckNeedHitCell", kDropsBoom0[] = "DropsBoom0", kDropsBoom1[] = "DropsBoom1";

  QueueData(float t, CellAction act, CellData* cell, float other = -1)
      : TimeToInvoke(t), Act(std::move(act)), Cell(cell), OtherParam(other) {}
  QueueData(float t, CellData* cell, float other, std::string method)
      : TimeToInvoke(t), Method(std::move(method)), Cell(cell), OtherParam(other) {}
  QueueData(float t, Action act) : TimeToInvoke(t), SimpleAct(std::move(act)) {}
  QueueData(CellData* cell, GemPtr gem) : Cell(cell), Gem(std::move(gem)) {}

  // An entry of a special list waits until the animation that was handed it says so.
  void MarkArrived() { OtherParam = 1; }
  bool HasArrived() const { return OtherParam == 1; }

  float TimeToInvoke = 0;  // Seconds left; special lists ignore it.
  std::string Method;
  Action SimpleAct;
  CellAction Act;
  CellData* Cell = nullptr;
  GemPtr Gem;
  float OtherParam = 0;  // The arrival mark, or the score coefficient of a timed cell hit.
};

// Shared with the animation that marks the entry.
using QueueDataPtr = std::shared_ptr<QueueData>;
using QueueEntries = std::deque<QueueDataPtr>;

// Simple entries count a time down; special ones wait for an animation. Both run strictly in the order added.
struct Queue {
  explicit Queue(QueueEnum type) : Type(type) {}

  QueueDataPtr GetLastSimple() const { return Simple.empty() ? nullptr : Simple.back(); }
  QueueDataPtr GetLastSpecial() const { return Special.empty() ? nullptr : Special.back(); }

  QueueEnum Type;
  QueueEntries Simple, Special;
};

// One queue of each type. Adding runs nothing: the board drains them once a physics step.
class AllQueue {
public:
  AllQueue() {
    for (int type = 0; type <= static_cast<int>(QueueEnum::Clew); ++type) QueueList.emplace_back(QueueEnum{type});
  }

  Queue& GetQueue(QueueEnum type) { return QueueList[static_cast<int>(type)]; }
  std::vector<Queue>& GetAll() { return QueueList; }

  void AddSimple(QueueEnum type, QueueData q) {
    GetQueue(type).Simple.push_back(std::make_shared<QueueData>(std::move(q)));
  }
  void AddSpecial(QueueEnum type, QueueData q) {
    GetQueue(type).Special.push_back(std::make_shared<QueueData>(std::move(q)));
  }

private:
  std::vector<Queue> QueueList;
};
