#pragma once

#include "engine/scene/Node.h"
#include "platform/Cards.h"

class Button;
class Label;

// Shows the platform's waiting cards, one at a time, over everything else.
class CardView : public Component {
public:
  // Opens the next card if none is up, and gives the open one the back key.
  static void Update();

  void Fields(FieldList& fields) override;

private:
  static inline Ref<CardView> current;

  void Load(Card shown);
  void Answer(int choice);

  Card card;
  Ref<Label> title, text;
  std::vector<Ref<Button>> choices;
};
