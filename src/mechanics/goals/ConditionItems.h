#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "level/LevelTypes.h"

class ConditionController;
class MechanicsConditionData;

// One counter of the goals panel. It shows a count that LevelData keeps, and decides nothing.
class BaseConditionItem : public Object {
public:
  // Makes the view, at the top of the scene. A subclass then fills it and follows its count.
  virtual void Load(LevelData& levelData);
  // Stops following.
  virtual void Clear() { CallOnce(unsubscribe); }

  Ref<ConditionController> item;
  Ref<LevelData> level;

protected:
  // Shows `current` over the total, now and whenever the event is raised.
  template <class... Args>
  void Follow(std::string icon, int total, Event<Args...>& changed, std::function<int()> current);
  void Follow(std::string icon, MechanicsConditionData& creatures);

private:
  Action unsubscribe;
};

using ConditionItemList = std::vector<std::shared_ptr<BaseConditionItem>>;

// The score that wins the first star; it never changes.
class ScoreConditionItem : public BaseConditionItem {
public:
  void Load(LevelData& levelData) override;
};

// ---- One counter for each rune kind or colour that a goal names.

class GuideConditionItem : public BaseConditionItem {
public:
  GuideConditionItem(GemKindPtr runeKind, int total) : totalCount(total), gem(std::move(runeKind)) {}
  void Load(LevelData& levelData) override;

private:
  int totalCount;
  GemKindPtr gem;
};

class ColoredConditionItem : public BaseConditionItem {
public:
  ColoredConditionItem(ColorPtr counted, int total) : color(std::move(counted)), totalCount(total) {}

protected:
  // The icon for this colour, from a run of six that starts at that number.
  std::string IconFrom(int firstNumber) const;

  ColorPtr color;
  int totalCount;
};

struct ColorConditionItem : ColoredConditionItem {
  using ColoredConditionItem::ColoredConditionItem;
  void Load(LevelData& levelData) override;
};

struct ColorBirdConditionItem : ColoredConditionItem {
  using ColoredConditionItem::ColoredConditionItem;
  void Load(LevelData& levelData) override;
};

// ---- Counters that take their total from the level.

struct ShellConditionItem : BaseConditionItem {
  void Load(LevelData& levelData) override;
};

struct BirdConditionItem : BaseConditionItem {
  void Load(LevelData& levelData) override;
};

struct TimerBombConditionItem : BaseConditionItem {
  void Load(LevelData& levelData) override;
};

struct NutMechanicsConditionItem : BaseConditionItem {
  void Load(LevelData& levelData) override;
};

struct GoodMechanicsConditionItem : BaseConditionItem {
  void Load(LevelData& levelData) override;
};

struct BadMechanicsConditionItem : BaseConditionItem {
  void Load(LevelData& levelData) override;
};

struct MouseMechanicsConditionItem : BaseConditionItem {
  void Load(LevelData& levelData) override;
};

struct IvyMechanicsConditionItem : BaseConditionItem {
  void Load(LevelData& levelData) override;
};

// ---- Counters whose total is their goal's `value`.

class ValueConditionItem : public BaseConditionItem {
public:
  explicit ValueConditionItem(int total) : totalCount(total) {}

protected:
  void FollowCount(std::string icon, Event<>& changed, const int& count);

private:
  int totalCount;
};

struct BubbleConditionItem : ValueConditionItem {
  using ValueConditionItem::ValueConditionItem;
  void Load(LevelData& levelData) override;
};

struct RavelConditionItem : ValueConditionItem {
  using ValueConditionItem::ValueConditionItem;
  void Load(LevelData& levelData) override;
};

struct PearlConditionItem : ValueConditionItem {
  using ValueConditionItem::ValueConditionItem;
  void Load(LevelData& levelData) override;
};

struct HPolosatConditionItem : ValueConditionItem {
  using ValueConditionItem::ValueConditionItem;
  void Load(LevelData& levelData) override;
};

struct VPolosatConditionItem : ValueConditionItem {
  using ValueConditionItem::ValueConditionItem;
  void Load(LevelData& levelData) override;
};

struct BombConditionItem : ValueConditionItem {
  using ValueConditionItem::ValueConditionItem;
  void Load(LevelData& levelData) override;
};

struct ColorBombConditionItem : ValueConditionItem {
  using ValueConditionItem::ValueConditionItem;
  void Load(LevelData& levelData) override;
};

// Turns a goal record into its counters; an unknown kind has none.
class ConditionItemFactory {
public:
  static ConditionItemList CreateItems(const BaseLevelCondition& condition);
};
