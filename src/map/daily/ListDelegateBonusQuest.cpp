/*
 * Sets the listed objects' visibility by their place in the list each time the component is
 * disabled.
 */
#include "map/daily/ListDelegateBonusQuest.h"

#include "engine/templates/Fields.h"
#include "engine/templates/Templates.h"

REGISTER_COMPONENT(ListDelegateBonusQuest);

namespace {

constexpr const char* kTypeNames[] = {"DAY", "WEEK", "NULL"};

}  // namespace

void ListDelegateBonusQuest::Fields(FieldList& fields) {
  fields("bonusQuestType", bonusQuestType, kTypeNames)("go", go);
}

void ListDelegateBonusQuest::OnDisable() {
  const bool evenShown = bonusQuestType == BonusQuestType::DAY;
  for (size_t i = 0; i < go.size(); ++i) {
    // With WEEK, place 0 is hidden and place 1 shown; an empty entry is skipped but still counts
    // as a place.
    if (go[i]) go[i]->SetActive((i % 2 == 0) == evenShown);
  }
}
