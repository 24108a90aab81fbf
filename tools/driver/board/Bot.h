#pragma once

#include "base/Record.h"
#include "driver/Driver.h"

// Plays the open level through real input, with the move that MoveJudge likes best. It follows a tutorial's steps,
// and uses no boost unless a tutorial tells it to.
class Bot {
public:
  struct Result {
    bool won = false;
    bool goalsMet = false;  // A level is lost all the same below its first star.
    int score = 0, stars = 0;
    int movesLeft = 0;  // After the last swap.

    void Members(RecordIO& io) {
      io("won", won)("goals_met", goalsMet)("score", score)("stars", stars)("moves_left", movesLeft);
    }
  };

  // The board stays busy, or takes no move.
  struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  explicit Bot(Driver& gameDriver) : driver(gameDriver) {}

  // Until play is done, or a timer bomb has gone off.
  Result Play();

private:
  bool TryMove();
  void FollowTutorial();
  bool TryTapButton(std::string_view partOfName);

  Driver& driver;
  Result result;
};
