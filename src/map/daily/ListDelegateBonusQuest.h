#pragma once

#include "engine/scene/Node.h"

enum class BonusQuestType { DAY, WEEK, NULL_TYPE };

// Sits on a rating tab of the daily quest's window and puts the tabs' look back as it was when the window opened
// (the day tab chosen) whenever the tab is switched off. With DAY it shows the objects at even places of `go` and
// hides those at odd places; with any other type it does the reverse.
class ListDelegateBonusQuest : public Component {
public:
  void Fields(FieldList& fields) override;

  BonusQuestType bonusQuestType = BonusQuestType::DAY;
  std::vector<Ref<Node>> go;

protected:
  void OnDisable() override;
};
