/*
 * Names the picture of a reagent, either for a given item or for one drawn at random from the
 * catalog.
 */
#include "mechanics/content/ReagentLibrary.h"

#include <fmt/format.h>

#include "base/Error.h"
#include "engine/EngineRandom.h"

namespace {

constexpr int kReagentsWithArt = 18;

}  // namespace

void ReagentLibItem::Members(RecordIO& io) {
  BaseLibItem::Members(io);
  io("description", description)("previewURL", previewURL)("pictureURL", pictureURL);
}

std::string ReagentLibItem::getSprite() const {
  // Id 7 gives "item_bonus_07", while 0 or 19 falls back to the shared icon.
  return id >= 1 && id <= kReagentsWithArt ? fmt::format("item_bonus_{:02}", id) : "ico_bank_02_102x102";
}

std::string ReagentLibItem::getRandomSprite() {
  const int drawn = EngineRandom::Range(1, kReagentsWithArt + 1);
  const auto item = ReagentLibrary::instance ? ReagentLibrary::instance->GetItem(drawn) : nullptr;
  // Reached both when there is no catalog and when it lacks the drawn id.
  if (!item) throw Error("There is no reagent {}", drawn);
  return item->getSprite();
}
