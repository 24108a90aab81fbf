/*
 * Plays the game by text commands, one tick at a time. Execute takes the first word of a line as
 * the command's name, finds it in a registry that Command objects fill, and hands over the
 * remaining words as Arguments; StateMember objects fill a second registry, from which the state
 * is read as JSON. Waits, taps and drags all advance the game through Tick, so time passes only by
 * counted ticks. Errors are collected from the log as they come, and in strict mode an unexpected
 * one makes the command fail.
 */
#include "driver/Driver.h"

#include <chrono>

#include "base/Log.h"
#include "base/Record.h"
#include "base/Text.h"
#include "engine/EngineRandom.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "platform/sandbox/Sandbox.h"

namespace {

// A static inside a function is made at first use, so it is ready for Command objects built during
// static initialization in other sources, whose order is not fixed.
auto& Commands() {
  static std::map<std::string, std::function<void(Driver&, Arguments&)>> commands;
  return commands;
}

auto& StateMembers() {
  static std::map<std::string, std::function<Json(Driver&)>> members;
  return members;
}

// Rounds up to whole ticks at 60 a second. The slack is taken off first, so that half a second
// gives 30 and a tiny rounding error above it does not make 31.
long TicksIn(double seconds) { return std::lround(std::ceil((seconds - Time::kSlack) * 60)); }

template <class Number>
Number ToNumber(const std::string& word) {
  const auto number = Text::Parse<Number>(word);
  // Infinity and NaN can parse as numbers, so they are refused here as well.
  if (!number || !std::isfinite(*number)) throw Error("\"{}\" is not a number that fits here", word);
  return *number;
}

}  // namespace

Arguments::Arguments(std::string_view words) : rest(Text::Trim(words)) {}

// Reads the word from a copy, so nothing is consumed. The check for emptiness comes first because
// Word throws when no word is left.
bool Arguments::NextIsNumber() const { return !empty() && Text::Parse<double>(Arguments(*this).Word()); }

std::string Arguments::Word() {
  if (empty()) throw Error("an argument is missing");
  std::string word(rest.substr(0, rest.find_first_of(" \t")));
  rest = Text::Trim(rest.substr(word.size()));
  return word;
}

int Arguments::Int() { return ToNumber<int>(Word()); }
double Arguments::Number() { return ToNumber<double>(Word()); }

Vec2 Arguments::Point() {
  const double x = Number();
  return {x, Number()};
}

// Tries ever longer beginnings that end at a blank and takes the first that parses. From {"a": 1}
// next it tries {"a": in vain, then takes {"a": 1} and leaves next. At the end of the text the
// position is npos, which is cut to the size because substr would throw beyond it.
Json Arguments::Value() {
  for (std::size_t end = 0; end != rest.npos;) {
    end = rest.find_first_of(" \t", end + 1);
    if (Json value = Json::TryParse(rest.substr(0, end)); value.exists()) {
      rest = Text::Trim(rest.substr(std::min(end, rest.size())));
      return value;
    }
  }
  throw Error("expected a JSON value, found: {}", rest);
}

// Empties what is left, so that Execute does not complain of unused words after a command that
// took them all.
std::string Arguments::Rest() { return std::string(std::exchange(rest, {})); }

Driver::Command::Command(std::string name, std::function<void(Driver&, Arguments&)> run) {
  // A name registered again replaces the earlier command.
  Commands()[std::move(name)] = std::move(run);
}

Driver::StateMember::StateMember(std::string name, std::function<Json(Driver&)> read) {
  StateMembers()[std::move(name)] = std::move(read);
}

Driver::Driver(Options startOptions) : options(std::move(startOptions)), platform(options) {
  running.emplace().Resize(options.width, options.height);
  // The log has one sink for the whole program, and this one captures the driver, so the
  // destructor has to put the plain one back. Errors are printed even in quiet mode. A tolerated
  // error is still kept in errors; only unexpected leaves it out, and part of the message is
  // enough to match.
  Log::sink = [this](const LogMessage& message) {
    if (!quiet || message.IsError()) Log::Print(message);
    if (!message.IsError()) return;
    errors.push_back(message.text);
    const auto announces = [&](const std::string& part) { return Text::Contains(message.text, part); };
    if (std::ranges::none_of(tolerated, announces)) unexpected.push_back(message.text);
  };
}

Driver::~Driver() {
  // Quits while the sink is still in place, so errors logged on the way out are collected too.
  Quit();
  Log::sink = Log::Print;
}

Engine& Driver::engine() {
  if (!running) throw Error("the game has quit");
  return *running;
}

Json Driver::Execute(std::string_view line) {
  Arguments arguments(line);
  const std::string name = arguments.Word();
  const auto command = Commands().find(name);
  if (command == Commands().end()) throw Error("there is no command \"{}\"", name);
  // Set before the command runs, so that the command can put its own answer in its place.
  answer = Json::Object({{"ok", true}});
  command->second(*this, arguments);
  // Checked after the run: a command with words left over fails, but has already taken effect.
  if (!arguments.empty()) throw Error("\"{}\" has no use for: {}", name, arguments.Rest());
  if (options.strict && !unexpected.empty()) throw Error("an error was logged: {}", TakeUnexpectedErrors().front());
  return answer;
}

Json Driver::State() {
  Json state;
  for (const auto& [name, read] : StateMembers()) state.Set(name, StateAt(name));
  return state;
}

// For "/buttons/0/x" the name is "buttons" and "/0/x" is followed inside its value. An empty
// pointer or a lone slash gives the whole state. Once the game has quit, known members other than
// quit and errors read as null, without calling their readers.
Json Driver::StateAt(std::string_view pointer) {
  if (pointer.starts_with('/')) pointer.remove_prefix(1);
  if (pointer.empty()) return State();
  const std::string name(pointer.substr(0, pointer.find('/')));
  if (!StateMembers().contains(name)) throw Error("the state has no \"{}\"", name);
  if (hasQuit() && name != "quit" && name != "errors") return nullptr;
  return StateMembers()[name](*this).Path(pointer.substr(name.size()));
}

void Driver::Tick(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves on even after the game has quit, when there is no engine left to tick.
    ++platform.clock.ticks;
    if (running) {
      const auto began = std::chrono::steady_clock::now();
      running->Tick();
      // That is 1048576 ticks, about 4.9 hours at 60 a second; later ticks still run but are not
      // timed.
      constexpr std::size_t kMostTickTimes = 1 << 20;  // Hours of play: a long run that never measures stays small.
      if (tickTimes.size() < kMostTickTimes)
        tickTimes.push_back(std::chrono::duration<float, std::micro>(std::chrono::steady_clock::now() - began).count());
    }
    if (running && running->QuitRequested()) Quit();
  }
}

void Driver::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

// The condition is checked before each tick and once after the last: 0.05 seconds allow 3 ticks
// and 4 checks. With no time at all it is still checked once.
bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  for (long left = TicksIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Tick();
  }
  return true;
}

Vec2 Driver::ToWindow(Vec2 screenPoint) { return Screen::toWindow().Apply(screenPoint); }

void Driver::Press(InputEvent event) {
  // A paused game is not given the event, but the tick still passes.
  if (running && !running->paused()) running->Push(std::move(event));
  Tick();
}

void Driver::Tap(Vec2 point) { Drag(point, point, 0); }

// Each event gets a tick of its own, so a drag takes steps + 2 of them. Four steps from 0 to 100
// move to 25, 50, 75 and 100. A tap has no steps, which also keeps the division by steps from
// being reached.
void Driver::Drag(Vec2 from, Vec2 to, int steps) {
  Press(TouchEvent{0, TouchPhase::Began, from});
  for (int step = 1; step <= steps; ++step) {
    Press(TouchEvent{0, TouchPhase::Moved, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps))});
  }
  Press(TouchEvent{0, TouchPhase::Ended, to});
}

void Driver::Resize(int width, int height) {
  // The options follow the window, since Handover reports the size from them.
  options.width = width;
  options.height = height;
  engine().Resize(width, height);
}

std::optional<Vec2> Driver::Reach(const Node& node) {
  const Ref<Collider> collider = node.Find<Collider>();
  if (!collider) return std::nullopt;
  // The centre is tried first, then four spots a fifth in from the edges, so a partly covered
  // control can still be reached. The spot must hit this node's own collider; if none does, there
  // is no result.
  for (const Vec2& spot : {Vec2(0.5f), Vec2(0.2f, 0.8f), Vec2(0.8f, 0.8f), Vec2(0.2f, 0.2f), Vec2(0.8f, 0.2f)}) {
    const Vec2 point = NodeToScreen(node).Apply(collider->box().At(spot));
    const Ref<Collider> hit = Pointer::HitTest(point);
    // A collider of the world without listeners is found by the game's own ray casts.
    const auto rayHits =
        !hit && WorldCamera::current ? WorldCamera::current->RayCast(point) : std::vector<Ref<Collider>>();
    if (hit == collider || (!rayHits.empty() && rayHits.front() == collider)) return ToWindow(point);
  }
  return std::nullopt;
}

// The keys written here are the ones that TakeOver reads, so the two have to change together.
Json Driver::Handover() const {
  return Json::Object({{"width", options.width},
                       {"height", options.height},
                       {"time", platform.clock.UtcSeconds()},
                       {"seed", platform.clock.seed},
                       {"online", Service<Sandbox>().online},
                       {"scripted", Service<Sandbox>().scripted},
                       {"errors", ToJson(errors)},
                       {"unexpected", ToJson(unexpected)},
                       {"tolerated", ToJson(tolerated)}});
}

void Driver::TakeOver(const Json& handover) {
  Resize(handover["width"].AsInt(), handover["height"].AsInt());
  platform.clock.utc = handover["time"].AsDouble();
  // Read as 64 bits because a 32-bit unsigned seed can be larger than an int holds. It must be
  // restored before the next line draws the engine's seed from it.
  platform.clock.seed = static_cast<std::uint32_t>(handover["seed"].AsInt64());
  EngineRandom::Seed(platform.clock.NextSeed());
  Service<Sandbox>().online = handover["online"].AsBool();
  Service<Sandbox>().scripted = handover["scripted"];
  ReadJson(handover["errors"], errors);
  ReadJson(handover["unexpected"], unexpected);
  ReadJson(handover["tolerated"], tolerated);
}
