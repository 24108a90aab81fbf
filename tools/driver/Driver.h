#pragma once

#include <optional>

#include "base/Json.h"
#include "base/Ref.h"
#include "engine/Engine.h"
#include "platform/headless/Headless.h"

class Node;

// The words of a command after its name. Each reader throws if the next word is missing or of the wrong kind.
class Arguments {
public:
  explicit Arguments(std::string_view words);

  bool empty() const { return rest.empty(); }
  bool NextIsNumber() const;
  std::string Word();
  int Int();
  double Number();
  Vec2 Point();
  // One JSON value, which may hold blanks.
  Json Value();
  std::string Rest();

private:
  std::string_view rest;
};

// The whole game without a window, on a stepped clock, worked by the commands of docs/driver.md.
class Driver {
public:
  // A file adds a command, or a member of the state, by defining one of these at namespace scope.
  struct Command {
    Command(std::string name, std::function<void(Driver&, Arguments&)> run);
  };
  struct StateMember {
    StateMember(std::string name, std::function<Json(Driver&)> read);
  };

  // Thrown to whoever owns the process: the game's statics start afresh only in a new one.
  struct Restart {
    bool quitFirst = true;
    std::string thenRun;  // The command that the new process answers with.
  };

  explicit Driver(Options startOptions);
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver();

  // Answers {"ok":true,...}, and throws if the command fails.
  Json Execute(std::string_view line);
  Json State();
  // Works out only the member that the pointer starts with.
  Json StateAt(std::string_view pointer);

  void Tick(int count = 1);
  void Wait(double seconds);
  // Tells whether the condition came to hold within that much game time.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);

  // Real input. Points are window pixels from the top left, as in a shot.
  static Vec2 ToWindow(Vec2 screenPoint);
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, int steps = 8);
  void Press(InputEvent event);
  void Resize(int width, int height);
  // Where a tap reaches the node's collider; none if it is covered, clipped away or off the screen.
  static std::optional<Vec2> Reach(const Node& node);

  // Runs the quit steps. From then on time only moves the wall clock.
  void Quit() { running.reset(); }
  bool hasQuit() const { return !running; }
  Engine& engine();
  // The errors since the last call that `tolerate` did not announce.
  std::vector<std::string> TakeUnexpectedErrors() { return std::exchange(unexpected, {}); }

  // What a restarted process needs to go on where this one stops.
  Json Handover() const;
  void TakeOver(const Json& handover);

  Options options;
  Headless platform;
  Json answer;                   // A command may add members.
  std::vector<float> tickTimes;  // In microseconds, since the `measure` command last took them.
  std::vector<std::string> errors, tolerated;
  bool quiet = false;  // Keeps all but errors out of the log.

private:
  std::optional<Engine> running;
  std::vector<std::string> unexpected;
};
