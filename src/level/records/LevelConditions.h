/*
 * Models what a player must achieve in a level. A common base holds the amounts and the reading
 * and storing of them, and a template ties each goal class to its kind number, both as a constant
 * and as the initial type. The goal classes mostly supply names, and a few override Load, the step
 * that Import calls for the parts that differ by kind. LevelConditions owns the goals in typed
 * lists and can flatten them into one.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelTypes.h"
#include "level/records/SerializeDictionary.h"

// The kinds of goal.
struct LevelConditionType {
  // These numbers are matched with "type" in the import and stored in records, so renumbering
  // would make existing data mean other goals. 4 is not assigned.
  static constexpr int NONE = 0, GUIDE = 1, SHELL = 2, COLOR = 3, COLOR_BIRD = 5, BIRD = 6, TIMER_BOMB = 7, GOOD = 8,
                       BAD = 9, MOUSE = 10, IVY = 11, NUT = 12, BUBBLE = 13, RAVEL = 14, PEARL = 15, H_POLOSAT = 16,
                       V_POLOSAT = 17, BOMB = 18, COLOR_BOMB = 19;
};

// One goal of a level. Rune, colour and colour-bird goals use `counts`, all others `value`.
struct BaseLevelCondition {
  // Set by the constructor of LevelConditionOf; Import and Members then overwrite it with what
  // they read.
  int type = LevelConditionType::NONE;
  // The amount to reach for goals without counts. GetTotalCount takes a negative one as 0.
  int value = 0;
  ConditionDict::IntIntDict counts;  // By gem kind or colour id.

  virtual ~BaseLevelCondition() = default;

  // Reads one entry of the authoring import.
  void Import(const Json& source);
  // Not virtual: all kinds share these fields in storage. A field added to a derived class would
  // not be stored unless that class gets its own Members.
  void Members(RecordIO& io);

  // The sum of `value` and all counts, whatever their keys.
  int GetTotalCount() const;
  // Pass the level that this goal belongs to, because its number of goals of the same kind affects
  // the icon.
  std::string GetSpriteName(const LevelLibItem& levelLibItem) const;

  // These names are defaults for kinds that need nothing special. A goal class that overrides only
  // localeName keeps the "turn" hint, the "usual" title pillow and an empty pillow name.
  virtual std::string_view localeName() const { return ""; }
  virtual std::string_view hintName() const { return "turn"; }
  virtual std::string_view levelTitlePillowName() const { return "usual"; }
  virtual std::string_view pillowName() const { return ""; }

protected:
  // Called by Import once type and value are set. An override should call this version too, as it
  // is what fills `counts`.
  virtual void Load(const Json& source);

  // Stays empty unless an override of Load sets it.
  std::string collectionLibraryName;  // The catalog that the keys of `counts` belong to.
};

// The base of the goal class of one kind.
template <int Kind>
struct LevelConditionOf : BaseLevelCondition {
  // Static, so that the import can choose the list for an entry before any goal object exists.
  static constexpr int kKind = Kind;

  // A goal made without Import has the right type from the start, which GetSpriteName relies on.
  LevelConditionOf() { type = Kind; }
};

// Carry runes down to the receivers.
struct GuideLevelCondition : LevelConditionOf<LevelConditionType::GUIDE> {
  std::string_view localeName() const override { return "dropDown"; }
  std::string_view hintName() const override { return "drop"; }
  std::string_view levelTitlePillowName() const override { return "drop"; }
  std::string_view pillowName() const override { return "drop"; }

protected:
  void Load(const Json& source) override;
};

// Keeps the base Load, since shells are counted by `value` alone and need no catalog.
struct ShellLevelCondition : LevelConditionOf<LevelConditionType::SHELL> {
  std::string_view localeName() const override { return "shells"; }
  std::string_view hintName() const override { return "shell"; }
  std::string_view levelTitlePillowName() const override { return "shell"; }
  std::string_view pillowName() const override { return "shell"; }
};

struct ColorLevelCondition : LevelConditionOf<LevelConditionType::COLOR> {
  std::string_view localeName() const override { return "gems"; }

protected:
  // Names the colour catalog, because the keys of `counts` are colour ids here.
  void Load(const Json& source) override;
};

struct ColorBirdLevelCondition : LevelConditionOf<LevelConditionType::COLOR_BIRD> {
  std::string_view localeName() const override { return "colorBird"; }

protected:
  // Counts by colour as well, so it names the same catalog as the colour goal.
  void Load(const Json& source) override;
};

struct BirdLevelCondition : LevelConditionOf<LevelConditionType::BIRD> {
  std::string_view localeName() const override { return "bird"; }
};

struct TimerBombLevelCondition : LevelConditionOf<LevelConditionType::TIMER_BOMB> {
  std::string_view localeName() const override { return "bombTimer"; }
};

struct GoodMechanicsLevelCondition : LevelConditionOf<LevelConditionType::GOOD> {
  std::string_view localeName() const override { return "good"; }
};

struct BadMechanicsLevelCondition : LevelConditionOf<LevelConditionType::BAD> {
  std::string_view localeName() const override { return "bad"; }
};

struct MouseMechanicsLevelCondition : LevelConditionOf<LevelConditionType::MOUSE> {
  std::string_view localeName() const override { return "mouse"; }
};

struct IvyMechanicsLevelCondition : LevelConditionOf<LevelConditionType::IVY> {
  std::string_view localeName() const override { return "ivy"; }
};

struct NutLevelCondition : LevelConditionOf<LevelConditionType::NUT> {
  std::string_view localeName() const override { return "nuts"; }
};

struct BubbleLevelCondition : LevelConditionOf<LevelConditionType::BUBBLE> {
  std::string_view localeName() const override { return "bubble"; }
};

struct RavelLevelCondition : LevelConditionOf<LevelConditionType::RAVEL> {
  std::string_view localeName() const override { return "ravel"; }

protected:
  // Takes `value` from the import's collection, where other kinds keep their counts by key.
  void Load(const Json& source) override;
};

struct PearlLevelCondition : LevelConditionOf<LevelConditionType::PEARL> {
  std::string_view localeName() const override { return "pearl"; }
};

struct BombCondition : LevelConditionOf<LevelConditionType::BOMB> {
  std::string_view localeName() const override { return "bomb"; }
};

struct ColorBombCondition : LevelConditionOf<LevelConditionType::COLOR_BOMB> {
  std::string_view localeName() const override { return "colorbomb"; }
};

// Declarations are enough for the lists below, as a shared_ptr may point to an incomplete type.
// Code that creates these goals or reads their kind needs the full definitions, which is why
// LevelConditions.cpp includes PolosatConditions.h.
struct HPolosatCondition;
struct VPolosatCondition;

// The goals of a level, in one list per kind.
struct LevelConditions {
  // The goals are const and shared, so copying a LevelConditions copies pointers and both copies
  // see the same goals.
  template <class Goal>
  using List = std::vector<std::shared_ptr<const Goal>>;

  // The order of these fields decides nothing: look-up follows ForEachList and storage follows
  // Members. A level may have several goals of one kind, or none.
  List<GuideLevelCondition> guide;
  List<ShellLevelCondition> shell;
  List<PearlLevelCondition> pearl;
  List<ColorLevelCondition> color;
  List<ColorBirdLevelCondition> colorBird;
  List<BirdLevelCondition> bird;
  List<TimerBombLevelCondition> timerBomb;
  List<MouseMechanicsLevelCondition> mouses;
  List<IvyMechanicsLevelCondition> ivies;
  List<GoodMechanicsLevelCondition> goods;
  List<BadMechanicsLevelCondition> bads;
  List<NutLevelCondition> nuts;
  List<BubbleLevelCondition> bubble;
  List<RavelLevelCondition> ravel;
  List<ColorBombCondition> colorbomb;
  List<HPolosatCondition> hpolosat;
  List<VPolosatCondition> vpolosat;
  List<BombCondition> bomb;

  // Leaves all lists empty, ready to be filled through Members.
  LevelConditions() = default;
  // From the authoring import's "condition_list".
  explicit LevelConditions(const Json& source);
  // Uses one key per list, so a goal's kind is known from its list when it is read back.
  void Members(RecordIO& io);

  // In the order in which goals are looked up and listed everywhere.
  std::vector<ConditionPtr> allConditions() const;
};
