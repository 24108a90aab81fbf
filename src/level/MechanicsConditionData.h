#pragma once

#include "base/Event.h"
#include "level/LevelTypes.h"

// The progress of a creature goal. Each mouse or ivy raises the goal as it is placed, so all of them must be cleared
// even on a level whose record does not say so.
class MechanicsConditionData : public Object {
public:
  // Raised one frame after an increase, with the count as it is by then.
  Event<int> onCollectedCountChange;

  virtual int GoalCount() const { return goalCount; }
  void SetGoalCount(int count) { goalCount = count; }
  void IncreaseGoalCount() { goalCount = GoalCount() + 1; }

  int CollectedCount() const { return collectedCount; }
  virtual void IncreaseCollectedCount();

  bool TestGoalDone() const { return CollectedCount() >= GoalCount(); }

private:
  int goalCount = 0, collectedCount = 0;
};

// A pet's goal is what the level record asks for; 0 when it asks nothing.

class GoodMechanicsConditionData : public MechanicsConditionData {
public:
  explicit GoodMechanicsConditionData(const LevelData& owner) : level(owner) {}
  int GoalCount() const override;

private:
  const LevelData& level;
};

class BadMechanicsConditionData : public MechanicsConditionData {
public:
  explicit BadMechanicsConditionData(const LevelData& owner) : level(owner) {}
  int GoalCount() const override;

private:
  const LevelData& level;
};
