#pragma once

#include "level/records/LevelConditions.h"

// The goals of destroying horizontal and vertical line gems.

struct HPolosatCondition : LevelConditionOf<LevelConditionType::H_POLOSAT> {
  std::string_view localeName() const override { return "hpolosat"; }
};

struct VPolosatCondition : LevelConditionOf<LevelConditionType::V_POLOSAT> {
  std::string_view localeName() const override { return "vpolosat"; }
};
