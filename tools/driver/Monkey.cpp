/*
 * Plays the game with random input through the command `monkey`, given a number of inputs. Each
 * round reads the state, checks that something has changed lately, makes one input and lets some
 * ticks pass. It ends early with an error if the game stops reacting or logs an unexpected error,
 * and with a restart if the game has quit.
 */
#include <random>

#include "driver/Driver.h"
#include "engine/Screen.h"
#include "platform/sandbox/Sandbox.h"

namespace {

constexpr double kLongestWithoutEffect = 60;

// Does what a careless player might. It has a random source of its own, so the game's draws stay as they would be.
class Monkey {
public:
  explicit Monkey(Driver& game) : driver(game), dice(game.platform.clock.NextSeed()) {}

  void Play(int count) {
    Json seen;
    double lastEffect = driver.platform.clock.Uptime();
    for (int left = count; left > 0; --left) {
      // The new process carries on with the inputs still to make: if 40 are left, it runs `monkey
      // 40`.
      if (driver.hasQuit()) throw Driver::Restart{.thenRun = fmt::format("monkey {}", left)};
      const Json buttons = driver.StateAt("buttons");
      // Rotating moves the buttons even on a dead screen, so only their names count.
      Json look = Json::Array({driver.StateAt("scene"), driver.StateAt("board")});
      std::set<std::string> names;
      for (const Json& button : buttons.items())
        names.insert(button["name"].AsText().substr(button["name"].AsText().rfind('/') + 1));
      look.Push(Json::ArrayOf(names));
      // The exchange stores the new look and returns the former one, so the timer restarts
      // whenever the two differ.
      if (std::exchange(seen, look) != look) lastEffect = driver.platform.clock.Uptime();
      if (driver.platform.clock.Uptime() - lastEffect > kLongestWithoutEffect) {
        throw Error("no input had any effect for {} s in {}", kLongestWithoutEffect, look[0].AsText());
      }
      Act(buttons);
      // A quarter of the waits last up to 89 ticks and the rest up to 11, so input lands both
      // during animations and after them.
      driver.Tick(Below(4) == 0 ? Below(90) : Below(12));
      if (const auto errors = driver.TakeUnexpectedErrors(); !errors.empty()) {
        throw Error("after {} inputs an error was logged: {}", count - left + 1, errors.front());
      }
    }
  }

private:
  // The limit must not be zero, which is why Act checks that there are buttons before picking one.
  int Below(std::size_t limit) { return static_cast<int>(dice() % limit); }

  Vec2 Anywhere() {
    const int x = Below(driver.options.width);
    return {x, Below(driver.options.height)};
  }

  void Act(const Json& buttons) {
    const int roll = Below(100);
    const bool onBoard = driver.StateAt("board/calm") == true;
    // On a calm board swipes matter more: a roll of 40 swipes there but taps a button elsewhere.
    // Without buttons, low rolls fall through to the swipe.
    if (roll < (onBoard ? 15 : 55) && buttons.size() > 0) {
      const Json& button = buttons[Below(buttons.size())];
      driver.Tap({button["x"].AsFloat(), button["y"].AsFloat()});
    } else if (roll < 75) {
      constexpr Vec2 kSwipes[] = {{70, 0}, {-70, 0}, {0, 70}, {0, -70}, {-400, 20}, {400, -20}};
      const Vec2 from = Anywhere();
      driver.Drag(from, from + kSwipes[Below(std::size(kSwipes))], 3);
    } else if (roll < 87) {
      driver.Tap(Anywhere());
    } else if (roll < 92) {
      driver.Press(KeyEvent{Key::Back});
    } else if (roll < 94) {
      driver.Press(PinchEvent{Below(2) ? 1.5f : 0.6f, Anywhere()});
    } else if (roll < 96) {
      driver.Resize(driver.options.height, driver.options.width);
    } else if (roll < 98) {
      driver.engine().Pause();
      // The wall clock jumps by up to an hour while the game is paused, as if the player had been
      // away.
      driver.platform.clock.utc += Below(3600);
      driver.engine().Resume();
    } else {
      Service<Sandbox>().online = Below(3) != 0;
    }
  }

  Driver& driver;
  std::mt19937 dice;
};

const Driver::Command kMonkey{"monkey",
                              [](Driver& driver, Arguments& arguments) { Monkey(driver).Play(arguments.Int()); }};

}  // namespace
