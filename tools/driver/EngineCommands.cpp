// The commands and the members of the state that need no game code.

#include "base/Files.h"
#include "base/Lists.h"
#include "base/Text.h"
#include "driver/Driver.h"
#include "engine/Screen.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Survey.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "platform/headless/Rasterizer.h"
#include "platform/sandbox/Sandbox.h"

namespace {

// A string is looked for within a text, and a value among an array's items; an object needs only its own members.
bool Holds(const Json& whole, const Json& part) {
  // An array that is asked about a single value passes if one item holds it, so [{"a": 1, "b": 2}]
  // holds {"a": 1}. Two arrays skip this branch and must be equal.
  if (whole.IsArray() && !part.IsArray())
    return std::ranges::any_of(whole.items(), [&](const Json& item) { return Holds(item, part); });
  // Part of a text is enough at any depth, since member values come back through this function:
  // {"name": "Window/Ok"} holds {"name": "Ok"}.
  if (whole.IsText() && part.IsText()) return Text::Contains(whole.AsText(), part.AsText());
  if (!whole.IsObject() || !part.IsObject()) return whole == part;
  // Members that only the whole has are ignored, so an empty object is held by any object.
  return std::ranges::all_of(part.members(),
                             [&](const auto& member) { return Holds(whole[member.first], member.second); });
}

// Serves both `expect` and `until`. The words are read in order: pointer, optional relation,
// wanted value and, for `until`, an optional limit in seconds.
void Compare(Driver& driver, Arguments& arguments, bool waits) {
  const std::string pointer = arguments.Word();
  // Reads from a copy, so the word stays in place if it turns out to be the start of the wanted
  // value and not a relation.
  const std::string next = Arguments(arguments).Word();
  const std::string relation = next == "has" || next == "lacks" ? arguments.Word() : "be";
  const Json wanted = arguments.Value();
  // The state is read anew at each call, because WaitUntil has to see the value change as the game
  // runs.
  const auto holds = [&] {
    const Json found = driver.StateAt(pointer);
    // Wanting null also accepts a member that does not exist at all.
    if (relation == "be") return found == wanted || (wanted.IsNull() && !found.exists());
    // For "lacks" the right side is false, so the condition holds exactly when Holds fails.
    return Holds(found, wanted) == (relation == "has");
  };
  // `expect` gets no game time. `until` gets 60 seconds unless a number follows the wanted value,
  // which must have been read by now for empty() to tell.
  if (driver.WaitUntil(holds, !waits ? 0 : arguments.empty() ? 60 : arguments.Number())) return;
  throw Error("{} is {}; wanted: {} {}", pointer, driver.StateAt(pointer).Compact(), relation, wanted.Compact());
}

// Finds the collider by the end of its node's path. Several nodes may share a name, and the first
// one that can be reached wins.
Vec2 PointToTap(const std::string& name) {
  bool exists = false;
  for (const Ref<Collider>& collider : Scene::FindAll<Collider>()) {
    // The slash on both sides makes whole path segments match: "Ok" fits "Window/Ok" but not
    // "Window/BookOk".
    if (!("/" + collider->node().path()).ends_with("/" + name)) continue;
    // Noted before the reach test, so that the error can tell a covered node from one that is not
    // there.
    exists = true;
    if (const auto point = Driver::Reach(collider->node())) return *point;
  }
  throw Error("\"{}\" is {}", name, exists ? "covered" : "not there to be tapped");
}

// Builds the tree by recursion. Members that would say nothing are left out: an alpha of 1, or an
// empty list of components or children.
Json Describe(const Node& node) {
  Json description =
      Json::Object({{"name", node.name}, {"at", Json::Array({node.position.x, node.position.y, node.position.z})}});
  if (node.alpha != 1) description.Set("alpha", node.alpha);
  // An inactive node is reported without its components and children, so nothing below it shows in
  // the tree.
  if (!node.IsActive()) return description.Set("active", false);
  for (const Component* component : node.FindAll<Component>())
    description.Edit("components").Push(TypeName(typeid(*component)));
  for (const auto& child : node.childList()) description.Edit("children").Push(Describe(*child));
  return description;
}

// Each handler takes its words from the arguments in the order they are typed, adds what it has to
// tell to driver.answer, and reports failure by throwing.
const Driver::Command kCommands[] = {
    {"state",
     [](Driver& driver, Arguments& arguments) { driver.answer.Set("state", driver.StateAt(arguments.Rest())); }},
    {"wait", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Number()); }},
    {"expect", [](Driver& driver, Arguments& arguments) { Compare(driver, arguments, false); }},
    {"until", [](Driver& driver, Arguments& arguments) { Compare(driver, arguments, true); }},
    {"tolerate", [](Driver& driver, Arguments& arguments) { driver.tolerated.push_back(arguments.Rest()); }},
    {"tap",
     [](Driver& driver, Arguments& arguments) {
       // All the words are taken at once, because a node's name may hold blanks.
       const std::string target = arguments.Rest();
       Arguments numbers(target);
       // Only two words that start with a number make a point. "120 40" is a point, while "2 Stars
       // Button" has three words and is looked up as a name.
       driver.Tap(numbers.NextIsNumber() && Text::Words(target).size() == 2 ? numbers.Point() : PointToTap(target));
     }},
    {"drag",
     [](Driver& driver, Arguments& arguments) {
       // The start is read in a statement of its own, so that it is surely taken before the end.
       const Vec2 from = arguments.Point();
       driver.Drag(from, arguments.Point());
     }},
    {"pinch",
     [](Driver& driver, Arguments& arguments) {
       const auto factor = static_cast<float>(arguments.Number());
       if (factor <= 0) throw Error("the factor must be positive");
       // The pinch is centred on the window: at 800 by 600 its point is 400, 300.
       driver.Press(PinchEvent{factor, Screen::windowSize() / 2.f});
       driver.Tick();
     }},
    {"back", [](Driver& driver, Arguments&) { driver.Press(KeyEvent{Key::Back}); }},
    {"type", [](Driver& driver, Arguments& arguments) { driver.Press(TextEvent{arguments.Rest()}); }},
    {"key",
     [](Driver& driver, Arguments& arguments) {
       // The position in this list is cast straight to Key, so the order here must match the
       // enumeration's.
       static constexpr const char* kKeys[] = {"back", "backspace", "enter", "p"};
       driver.Press(KeyEvent{static_cast<Key>(ParseChoice(arguments.Word(), kKeys))});
     }},
    {"size",
     [](Driver& driver, Arguments& arguments) {
       // SetSize comes first, since the resize takes its numbers from the options.
       driver.options.SetSize(arguments.Word());
       driver.Resize(driver.options.width, driver.options.height);
     }},
    {"pause", [](Driver& driver, Arguments&) { driver.engine().Pause(); }},
    {"resume", [](Driver& driver, Arguments&) { driver.engine().Resume(); }},
    {"restart", [](Driver&, Arguments&) { throw Driver::Restart{.quitFirst = true}; }},
    {"kill", [](Driver&, Arguments&) { throw Driver::Restart{.quitFirst = false}; }},
    {"network",
     [](Driver&, Arguments& arguments) {
       static constexpr const char* kStates[] = {"off", "on"};
       Service<Sandbox>().online = ParseChoice(arguments.Word(), kStates) == 1;
     }},
    {"clock", [](Driver& driver, Arguments& arguments) { driver.platform.clock.utc += arguments.Number(); }},
    {"next",
     [](Driver&, Arguments& arguments) {
       static constexpr const char* kServices[] = {"store", "advert", "login", "invite", "cloud"};
       // As with the keys, the position becomes the Outcome, so the two orders must agree. The
       // services are passed on by name and have no such tie.
       static constexpr const char* kOutcomes[] = {"success", "cancel", "failure"};
       const char* service = kServices[ParseChoice(arguments.Word(), kServices)];
       Service<Sandbox>().ScriptOutcome(service, static_cast<Outcome>(ParseChoice(arguments.Word(), kOutcomes)));
     }},
    {"reply",
     [](Driver&, Arguments& arguments) {
       // The request is read before the status, as declarators are initialized from left to right.
       // What remains after both is the reply's body.
       const std::string request = arguments.Word(), status = arguments.Word();
       // The word "silent" is turned into code 0; any other status must be a whole number, or Int
       // throws.
       const int code = status == "silent" ? 0 : Arguments(status).Int();
       Service<Sandbox>().ScriptReply(request, code, arguments.Rest());
     }},
    {"shot",
     [](Driver& driver, Arguments& arguments) {
       // One painted picture serves both the file and the count, so drawCalls belongs to the very
       // image that was written.
       const Picture picture = driver.engine().Paint();
       Files::Write(std::filesystem::absolute(arguments.Rest()), Rasterize(picture).EncodePng());
       driver.answer.Set("drawCalls", picture.batches.size());
     }},
    {"scene",
     [](Driver& driver, Arguments& arguments) {
       Scene::Load(arguments.Word());
       driver.Tick();
     }},
    {"tree",
     [](Driver& driver, Arguments& arguments) {
       // Without a name the whole scene is described from its root.
       driver.answer.Set("tree", Describe(arguments.empty() ? Scene::root() : *Scene::Find(arguments.Rest())));
     }},
};

// Only the clip is tested here, so a label with something drawn over it is still listed.
Json VisibleTexts(Driver&) {
  Json texts = Json::Array();
  for (const Sighting& sighting : Survey(Component::Role::Widget)) {
    const auto* label = dynamic_cast<const Label*>(sighting.component);
    if (!label || label->text().empty() || label->color.a <= 0) continue;
    // The label's box is in its own coordinates and must be brought to the screen before it can be
    // compared with the clip.
    if (sighting.toScreen.Apply(label->box()).Overlaps(sighting.clip)) texts.Push(label->text());
  }
  return texts;
}

// Lists what a player could tap now. The monkey picks its targets from here, and x and y can be
// given to `tap` as they are.
Json ReachableButtons(Driver&) {
  Json buttons = Json::Array();
  for (const Ref<Collider>& collider : Scene::FindAll<Collider>()) {
    const Node& node = collider->node();
    // A curtain or a window's background only blocks, and is no button.
    const bool handled = std::ranges::any_of(node.componentList(), [](const auto& component) {
      return dynamic_cast<PointerHandler*>(component.get()) != nullptr;
    });
    // All three must hold for a collider to be left out: no handler on its node, no listeners, and
    // a Panel above it. A bare collider without a Panel still counts as a button.
    const bool inert = !handled && !collider->HasListeners() && node.FindAbove<Panel>();
    // Reach is asked only for colliders that respond and are not inert; one that is covered or off
    // the screen yields no point and is dropped.
    const auto point = collider->Responds() && !inert ? Driver::Reach(node) : std::nullopt;
    if (!point) continue;
    const Ref<Label> label = node.FindBelow<Label>();
    buttons.Push(Json::Object({{"name", node.path()},
                               {"text", label ? label->text() : ""},
                               {"x", std::lround(point->x)},
                               {"y", std::lround(point->y)}}));
  }
  return buttons;
}

// A journal that cannot be read counts as empty, and a line that gives no JSON entry is skipped,
// so neither makes the state fail.
Json Journal(Driver&) {
  Json lines = Json::Array();
  for (const std::string& line :
       Text::Split(Files::TryRead(Service<Sandbox>().folder / "journal.jsonl").value_or(""), "\n")) {
    if (Json entry = Json::TryParse(line); entry.exists()) lines.Push(std::move(entry));
  }
  return lines;
}

// Alone it answers with all the lines; with a value it becomes a check. As the lines form an
// array, {"a": 1} passes if at least one line has that member.
const Driver::Command kJournal{"journal", [](Driver& driver, Arguments& arguments) {
                                 const Json lines = Journal(driver);
                                 if (arguments.empty()) {
                                   driver.answer.Set("journal", lines);
                                 } else if (const Json wanted = arguments.Value(); !Holds(lines, wanted)) {
                                   throw Error("the journal has no line with {}", wanted.Compact());
                                 }
                               }};

const Driver::StateMember kMembers[] = {
    {"scene", [](Driver&) -> Json { return Scene::name(); }},
    {"quit", [](Driver& driver) -> Json { return driver.hasQuit(); }},
    {"errors", [](Driver& driver) { return Json::ArrayOf(driver.errors); }},
    {"scripted", [](Driver&) { return Service<Sandbox>().scripted; }},
    {"texts", VisibleTexts},
    {"buttons", ReachableButtons},
    {"sounds",
     [](Driver& driver) {
       constexpr std::size_t kRemembered = 32;
       const std::span heard(driver.platform.speaker.heard);
       // Asking a span for more than it has is undefined, hence the min: 5 sounds give 5, and 40
       // give the latest 32.
       return Json::ArrayOf(heard.last(std::min(heard.size(), kRemembered)));
     }},
    {"music",
     [](Driver& driver) {
       Json names = Json::Array();
       for (const auto& [voice, loop] : driver.platform.speaker.loops) {
         // A loop may still be present at zero volume; only those that can be heard are named.
         if (loop.volume > 0) names.Push(loop.name);
       }
       return names;
     }},
};

}  // namespace
