#pragma once

#include "level/gems/GemData.h"

struct MatchType;

// A nut: the first hit cracks it, the second empties it.
class NutGemData : public GemData {
public:
  NutGemData() { IsNut = true; }

  // Steps the nut down one state, whatever kind is asked for. An emptied nut has no kind.
  void Transform(GemKindPtr targetLibItem, bool vertical) override;

  GemKindPtr PrevLibItem;  // Its kind before the last step.
  // The board sets these for a match: where this nut slides to, or, on the nut that stays, the match's shape.
  CellData* TargetToBlowCell = nullptr;
  const ::MatchType* MatchType = nullptr;
};
