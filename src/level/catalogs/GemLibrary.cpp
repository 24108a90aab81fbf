/*
 * Lists a gem kind's record fields, picks the runes out of the catalog and decides which pairs of
 * special gems may be swapped as a move. The pair test runs its one-way helper in both orders, so
 * the answer does not depend on which gem comes first.
 */
#include "level/catalogs/GemLibrary.h"

void GemLibItem::Members(RecordIO& io) {
  BaseLibItem::Members(io);
  io("points", points)("isColored", isColored)("isFixed", isFixed)("isGuidable", isGuidable);
}

std::vector<int> GemLibrary::guidableGemList() const {
  std::vector<int> runes;
  for (const GemKindPtr& kind : items) {
    if (kind->isGuidable) runes.push_back(kind->id);
  }
  return runes;
}

bool GemLibrary::TestItemCanMakeComboSwapWithSame(const GemKindPtr& item) {
  return IsLineItem(item) || IsBombItem(item) || IsColorBombItem(item) || IsCoinItem(item);
}

bool GemLibrary::TestItemsCanMakeComboSwap(const GemKindPtr& item1, const GemKindPtr& item2) {
  return TestItemsCanMakeComboSwapHelper(item1, item2) || TestItemsCanMakeComboSwapHelper(item2, item1);
}

// No pair may count here that the board would swap back, or a dead board would never be shuffled.
bool GemLibrary::TestItemsCanMakeComboSwapHelper(const GemKindPtr& first, const GemKindPtr& second) {
  // The first matching branch decides: line with bomb is false here and passes through the
  // reversed call, bomb with line.
  if (IsLineItem(first)) return IsLineItem(second);
  if (IsBombItem(first)) return IsLineItem(second) || IsBombItem(second);
  if (IsColorBombItem(first)) return IsColorBombItem(second);
  return IsCoinItem(first);
}
