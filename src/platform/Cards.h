#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

// A plain question that the platform puts over the game, where a phone would show a screen of its own.
struct Card {
  std::string title, text;
  std::vector<std::string> choices;  // One to three. The back key takes the last.
  float seconds = 0;                 // If positive, the card goes by itself after this long.
  std::function<void(int choice)> onAnswer;

  static constexpr int kTimedOut = -1;
};

// The cards that wait to be shown. The engine shows them one at a time.
struct Cards {
  std::deque<Card> waiting;
};
