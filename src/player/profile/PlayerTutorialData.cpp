/*
 * Saves the passed scenarios as one comma list, such as "1,12", and reads them back.
 */
#include "player/profile/PlayerTutorialData.h"

#include "player/profile/SaveValues.h"

void PlayerTutorialData::LoadFromSave(const Json& source) { passedScenarios = SaveValues::SplitInts(source); }

Json PlayerTutorialData::ToJson() const { return SaveValues::Concat(passedScenarios); }
