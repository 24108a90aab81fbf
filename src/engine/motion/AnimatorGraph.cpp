/*
 * Builds an animator's states from its markup and answers the lookups that playing them needs. The
 * constructor lists the state names, then ReadState fills each state with tracks, events and
 * transitions, the last stored as indices into `states`. Track targets and driven fields are
 * looked up while reading as well as while playing, and errors thrown on the way are passed to the
 * element at hand by ReadAt. Track::At then gives the value for a moment.
 */
#include "engine/motion/AnimatorGraph.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Text.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/TemplateReader.h"

namespace {

using Property = AnimatorGraph::Property;

// In the order of Property, since ReadTracks casts the index to it; "value" stands for Field.
constexpr const char* kPropertyNames[] = {"at",    "move",   "scale",  "rotation", "alpha",
                                          "color", "active", "sprite", "value"};

template <class T>
T Parsed(std::string_view text, const Node& holder) {
  T value{};
  ParseField(text, value, holder);
  return value;
}

// "0.5: 10 20"; a key without a time is at 0.
AnimatorGraph::Key ReadKey(const std::string& text, Property property, const Node& holder) {
  const auto colon = text.find(':');
  // Without a colon, npos + 1 wraps to 0, so the whole text is taken as the key's value.
  AnimatorGraph::Key key{.time = colon == text.npos ? 0 : Parsed<float>(text.substr(0, colon), holder),
                         .text = std::string(Text::Trim(text.substr(colon + 1)))};
  if (property == Property::Sprite) {
    if (!key.text.empty()) Call(checkAsset, Asset::Sprite, key.text);
  } else if (property == Property::Active) {
    key.numbers.r = Parsed<bool>(key.text, holder);
  } else if (property == Property::Color) {
    key.numbers = Parsed<Color>(key.text, holder);
  } else {
    const auto pair = Parsed<Vec2>(key.text, holder);
    key.numbers = {pair.x, pair.y};
  }
  return key;
}

void ReadTracks(const Xml& element, const Node& holder, AnimatorGraph::State& state) {
  for (const auto& [name, keys] : element.attributes) {
    // These three are shared by all tracks of the element; each other attribute makes a track of
    // its own.
    if (name == "node" || name == "ease" || name == "field") continue;
    AnimatorGraph::Track& track = state.tracks.emplace_back();
    track.node = element.Get("node", ".");
    track.property = static_cast<Property>(ParseChoice(name, kPropertyNames));
    track.ease = Parsed<Curve>(element.Get("ease", "smooth"), holder);
    const Node& target = *Parsed<Ref<Node>>(track.node, holder);
    if (track.property == Property::Sprite) target.Get<Sprite>();
    if (track.property == Property::Color) target.Get<Widget>();
    if (track.property == Property::Field) {
      const std::string field = element.Get("field");
      // "Lamp.glow" gives the component "Lamp" and the field "glow".
      track.component = field.substr(0, field.find('.'));
      track.field = field.substr(field.find('.') + 1);
      // The result is dropped. The call is here so that a wrong name throws while the markup is
      // read, not while the state plays.
      AnimatorGraph::FieldOf(track, target);
    }
    for (const std::string& key : Text::Split(keys, ";")) track.keys.push_back(ReadKey(key, track.property, holder));
    // Equal times pass, and make the value jump at that moment.
    if (!std::ranges::is_sorted(track.keys, {}, &AnimatorGraph::Key::time)) throw Error("the times of keys must rise");
    // A state lasts until its latest key or event: 0.8 for keys up to 0.5 and an event at 0.8. A
    // length given in the markup replaces this afterwards, even with a shorter one.
    state.length = std::max(state.length, track.keys.back().time);
  }
}

AnimatorGraph::Transition ReadTransition(const Xml& element, const AnimatorGraph& graph) {
  const std::string when = element.Get("when");
  const bool negated = when.starts_with('!');
  // "!moving" becomes the flag "moving" with `wanted` false, and an empty text becomes an empty
  // flag.
  return {graph.IndexOf(element.Get("to")), when.substr(negated ? 1 : 0), !negated};
}

template <class Reading>
void ReadAt(const Xml& element, Reading read) {
  try {
    read();
  } catch (const Error& error) {
    element.Fail(error.what());
  }
}

void ReadState(const Xml& element, const Node& holder, const AnimatorGraph& graph, AnimatorGraph::State& state) {
  element.Allow({"name", "loop", "length"});
  for (const Xml& part : element.children) {
    ReadAt(part, [&] {
      if (part.name == "track") {
        ReadTracks(part, holder, state);
      } else if (part.name == "event") {
        state.events.emplace_back(Parsed<float>(part.Get("at"), holder), part.Get("name"));
        state.length = std::max(state.length, state.events.back().first);
      } else if (part.name == "go") {
        state.transitions.push_back(ReadTransition(part, graph));
      } else {
        throw Error("a state holds <track>, <event> and <go>");
      }
    });
  }
  ReadAt(element, [&] {
    state.loops = Parsed<bool>(element.Get("loop", "false"), holder);
    if (element.Find("length")) state.length = Parsed<float>(element.Get("length"), holder);
    // Animator divides by the length of a looping state, so it must not be 0.
    if (state.loops && state.length <= 0) throw Error("a state that loops needs a length");
  });
}

}  // namespace

AnimatorGraph::AnimatorGraph(const Xml& element, const Node& holder) {
  // All names are listed before any state is read, so a transition can lead to a state further
  // down. It also means that `states` no longer grows while the second pass holds an iterator and
  // references into it.
  for (const Xml& child : element.children) {
    if (child.name == "state") states.push_back({.name = child.Get("name")});
  }
  if (states.empty()) element.Fail("<Animator> needs a <state>");
  auto state = states.begin();
  for (const Xml& child : element.children) {
    if (child.name == "state") {
      ReadState(child, holder, *this, *state++);
      continue;
    }
    if (child.name != "go" || !child.Find("when")) child.Fail("an animator holds <state> and <go when>");
    ReadAt(child, [&] {
      // The shared transition joins each state's list at this point of the markup. It therefore
      // comes before the own transitions of states further down and after those of states above,
      // and Animator takes the first that applies.
      for (State& from : states) from.transitions.push_back(ReadTransition(child, *this));
    });
  }
}

std::size_t AnimatorGraph::IndexOf(std::string_view state) const {
  // Of two states with the same name, the first is found.
  const auto named = std::ranges::find(states, state, &State::name);
  if (named == states.end()) throw Error("there is no state \"{}\"", state);
  return named - states.begin();
}

float& AnimatorGraph::FieldOf(const Track& track, const Node& target) {
  for (const auto& component : target.componentList()) {
    if (!ComponentType::Is(*component, track.component)) continue;
    const FieldList fields(*component);
    const Field* field = fields.Find(track.field);
    // The address lies in the component itself, so the reference outlives `fields`. A component
    // without a matching float is passed over, and the search goes on.
    if (field && *field->type == typeid(float)) return *static_cast<float*>(field->address);
  }
  throw Error("\"{}\" has no number {}.{}", target.name, track.component, track.field);
}

std::pair<Color, const AnimatorGraph::Key*> AnimatorGraph::Track::At(float time) const {
  // A key at exactly `time` counts as reached, and of several at one time the last does. Before
  // the first key its values hold already.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  const Key& reached = next == keys.begin() ? *next : *(next - 1);
  if (next == keys.begin() || next == keys.end()) return {reached.numbers, &reached};
  // The ease runs anew between each two keys: from 0 at time 0 to 10 at time 1, the smooth curve
  // gives 1.5625 at 0.25. The divisor is above 0, because `next` lies after `time` and `reached`
  // does not.
  return {Lerp(reached.numbers, next->numbers, ease((time - reached.time) / (next->time - reached.time))), &reached};
}
