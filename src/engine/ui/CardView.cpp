/*
 * Takes cards from the waiting queue and shows each in its own instance of a template. Update
 * opens one only while `current` is empty, and Load fills in the texts and buttons. A button, the
 * back key or the timeout then leads to Answer, which removes the card and reports the choice.
 */
#include "engine/ui/CardView.h"

#include "base/Lists.h"
#include "base/Service.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(CardView);

void CardView::Update() {
  // Back counts as the last choice: with three choices it answers 2.
  if (current && Input::TakeKey(Key::Back)) current->Answer(Count(current->card.choices) - 1);
  auto& waiting = Service<Cards>().waiting;
  if (current || waiting.empty()) return;
  Card next = std::move(waiting.front());
  waiting.pop_front();
  current = Instantiate("System/Card").Get<CardView>();
  current->Load(std::move(next));
}

void CardView::Fields(FieldList& fields) { fields("title", title)("text", text)("choices", choices); }

void CardView::Load(Card shown) {
  card = std::move(shown);
  Scene::KeepAcrossLoads(node());
  title->SetText(card.title);
  text->SetText(card.text);
  for (int i = 0; i < Count(choices); ++i) {
    Node& button = choices[i]->node();
    // Buttons beyond the card's choices are hidden: with two choices, the third button and later
    // ones go.
    button.SetActive(i < Count(card.choices));
    if (!button.IsActive()) continue;
    button.name = card.choices[i];
    button.FindBelow<Label>()->SetText(card.choices[i]);
    choices[i]->onClick.Add(this, [this, i] { Answer(i); });
  }
  // A card with 0 seconds waits for an answer without limit.
  if (card.seconds > 0) After(card.seconds, [this] { Answer(Card::kTimedOut); });
}

void CardView::Answer(int choice) {
  Destroy(node());
  CallOnce(card.onAnswer, choice);
}
