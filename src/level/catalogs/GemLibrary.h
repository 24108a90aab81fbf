/*
 * Defines the record of a gem kind and the catalog that holds these records, with fixed ids for
 * the kinds that code refers to by name. The getters look a kind up in the loaded catalog, while
 * the static tests compare the id of the record they are handed and so need no catalog instance.
 * The swap tests build on those id tests to tell which pairs of special gems make a move.
 */
#pragma once

#include <vector>

#include "app/catalogs/BaseLibrary.h"
#include "level/LevelTypes.h"

// A kind of gem.
struct GemLibItem : BaseLibItem {
  int points = 0;           // Those of the simple kind are the base of every score.
  // GemData::LoadFromCustomFillStruct gives a start gem a colour only when this is set.
  bool isColored = false;   // It has a colour and takes part in matches.
  bool isFixed = false;     // Carried by the format.
  // GemData::isRune and guidableGemList both read this flag, so setting it makes a kind a rune for
  // them, whatever its id.
  bool isGuidable = false;  // It is a rune.

  void Members(RecordIO& io);
};

// The gem kinds. Runes have no fixed id: they are the kinds that are `isGuidable`.
class GemLibrary : public Catalog<GemLibrary, GemLibItem> {
public:
  // Start gems in level records and the counters in GemListData refer to kinds by these ids, so a
  // changed value changes what existing records mean.
  static constexpr int ID_SIMPLE = 1;
  static constexpr int ID_LINE = 2;
  static constexpr int ID_BOMB = 3;
  static constexpr int ID_COLOR_BOMB = 4;
  static constexpr int ID_CLEW = 8;
  static constexpr int ID_SECONDARY_BOMB = 9;
  static constexpr int ID_BIRD = 13;
  static constexpr int ID_MOVABLE_GARBAGE = 14;
  static constexpr int ID_ANTILINE_GARBAGE = 15;
  static constexpr int ID_TIMER_BOMB = 16;
  static constexpr int ID_COIN = 17;
  static constexpr int ID_SPHERE = 18;
  static constexpr int ID_CRYSTALL = 19;
  static constexpr int ID_MOUSE = 20;
  // A nut is two kinds, one for each state, so a test for "a nut" has to accept both 21 and 22, as
  // IsNutItemState does.
  static constexpr int ID_NUT_STATE_1 = 21;  // Whole.
  static constexpr int ID_NUT_STATE_2 = 22;  // Cracked.
  static constexpr int ID_BUBBLE = 23;

  // These getters read the catalog's records, so they are of use only once the catalog has been
  // loaded.
  GemKindPtr simpleItem() const { return GetItem(ID_SIMPLE); }
  GemKindPtr lineItem() const { return GetItem(ID_LINE); }
  GemKindPtr bombItem() const { return GetItem(ID_BOMB); }
  GemKindPtr colorBombItem() const { return GetItem(ID_COLOR_BOMB); }
  GemKindPtr clewItem() const { return GetItem(ID_CLEW); }
  GemKindPtr secondaryBombItem() const { return GetItem(ID_SECONDARY_BOMB); }
  GemKindPtr birdItem() const { return GetItem(ID_BIRD); }
  GemKindPtr movableGarbage() const { return GetItem(ID_MOVABLE_GARBAGE); }
  GemKindPtr antilineGarbage() const { return GetItem(ID_ANTILINE_GARBAGE); }
  GemKindPtr timerBombItem() const { return GetItem(ID_TIMER_BOMB); }
  GemKindPtr coinItem() const { return GetItem(ID_COIN); }
  GemKindPtr sphereItem() const { return GetItem(ID_SPHERE); }
  GemKindPtr crystallItem() const { return GetItem(ID_CRYSTALL); }
  GemKindPtr mouseItem() const { return GetItem(ID_MOUSE); }
  GemKindPtr nutItemState1() const { return GetItem(ID_NUT_STATE_1); }
  GemKindPtr nutItemState2() const { return GetItem(ID_NUT_STATE_2); }
  GemKindPtr bubbleItem() const { return GetItem(ID_BUBBLE); }
  // Builds a new list on each call, in catalog order; it is empty when no kind is guidable.
  std::vector<int> guidableGemList() const;

  // All false for no kind.
  static bool IsSimpleItem(const GemKindPtr& item) { return Is(item, ID_SIMPLE); }
  static bool IsLineItem(const GemKindPtr& item) { return Is(item, ID_LINE); }
  static bool IsBombItem(const GemKindPtr& item) { return Is(item, ID_BOMB); }
  static bool IsColorBombItem(const GemKindPtr& item) { return Is(item, ID_COLOR_BOMB); }
  static bool IsClewItem(const GemKindPtr& item) { return Is(item, ID_CLEW); }
  static bool IsSecondaryBombItem(const GemKindPtr& item) { return Is(item, ID_SECONDARY_BOMB); }
  static bool IsBirdItem(const GemKindPtr& item) { return Is(item, ID_BIRD); }
  static bool IsMovableGarbageItem(const GemKindPtr& item) { return Is(item, ID_MOVABLE_GARBAGE); }
  static bool IsAntilineGarbageItem(const GemKindPtr& item) { return Is(item, ID_ANTILINE_GARBAGE); }
  static bool IsTimerBombItem(const GemKindPtr& item) { return Is(item, ID_TIMER_BOMB); }
  static bool IsCoinItem(const GemKindPtr& item) { return Is(item, ID_COIN); }
  static bool IsSphereItem(const GemKindPtr& item) { return Is(item, ID_SPHERE); }
  static bool IsCrystallItem(const GemKindPtr& item) { return Is(item, ID_CRYSTALL); }
  static bool IsMouseItem(const GemKindPtr& item) { return Is(item, ID_MOUSE); }
  static bool IsNutItemState1(const GemKindPtr& item) { return Is(item, ID_NUT_STATE_1); }
  static bool IsNutItemState2(const GemKindPtr& item) { return Is(item, ID_NUT_STATE_2); }
  static bool IsBubbleItem(const GemKindPtr& item) { return Is(item, ID_BUBBLE); }
  static bool IsNutItemState(const GemKindPtr& item) { return IsNutItemState1(item) || IsNutItemState2(item); }

  // Which swaps of two special gems count as a move.
  static bool TestItemCanMakeComboSwapWithSame(const GemKindPtr& item);
  // The order of the two gems does not matter. A colour bomb passes with another colour bomb or
  // with a coin, but not with a line gem or a bomb.
  static bool TestItemsCanMakeComboSwap(const GemKindPtr& item1, const GemKindPtr& item2);

private:
  // The null check comes first, so an empty pointer gives false instead of being dereferenced.
  static bool Is(const GemKindPtr& item, int id) { return item && item->id == id; }
  // Judges one order only, starting from the kind of `first`; callers have to try both orders.
  static bool TestItemsCanMakeComboSwapHelper(const GemKindPtr& first, const GemKindPtr& second);
};
