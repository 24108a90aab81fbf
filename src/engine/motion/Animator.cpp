/*
 * Advances the current state's clock each frame, poses nodes by its tracks, raises its events and
 * follows its transitions. Every change of state goes through Enter, which poses at once and
 * counts the entry, so that OnFrame can notice a change made by a handler. SetBool and SetTrigger
 * only record names, which take effect when OnFrame next looks for a transition.
 */
#include "engine/motion/Animator.h"

#include <cmath>

#include "base/Error.h"
#include "engine/EngineRandom.h"
#include "engine/Time.h"
#include "engine/motion/AnimatorGraph.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(Animator);

void Animator::Fields(FieldList& fields) { fields("speed", speed)("randomStart", randomStart).Inner(graph); }

void Animator::SetBool(const std::string& name, bool value) {
  if (value) {
    flags.insert(name);
  } else {
    flags.erase(name);
  }
}

void Animator::SetTrigger(const std::string& name) { triggers.insert(name); }

void Animator::Play(std::string_view state, float normalizedTime) {
  if (!graph) throw Error("\"{}\" has no states", node().path());
  const std::size_t index = graph->IndexOf(state);
  Enter(index, normalizedTime * graph->states[index].length);
}

const std::string& Animator::stateName() const {
  static const std::string none;
  return graph ? graph->states[current].name : none;
}

float Animator::normalizedTime() const {
  return graph && graph->states[current].length > 0 ? time / graph->states[current].length : 1;
}

void Animator::OnEnable() {
  if (graph) Enter(0, randomStart ? EngineRandom::Range(0.f, graph->states[0].length) : 0);
}

void Animator::Enter(std::size_t state, float seconds) {
  current = state;
  time = seconds;
  justEntered = true;
  ++entries;
  Pose();
}

void Animator::OnFrame() {
  if (!graph) return;
  TakeTransition(false);
  const AnimatorGraph::State& state = graph->states[current];
  // A frame covers the moments after `before`, up to and including `after`, and the next frame
  // begins where this one ended, so an event on the border is raised once. The first frame of a
  // state begins a little earlier, to catch an event at the very moment of entry.
  const float before = std::exchange(justEntered, false) ? time - Time::kSlack : time + Time::kSlack;
  time += Time::delta() * speed;
  const float after = time + Time::kSlack;
  const auto passed = [&](float moment) {
    if (!state.loops) return before < moment && moment <= after;
    // With a length of 2 and a moment of 0.5, going from 2.4 to 2.6 takes the floor from 0 to 1,
    // so the moment has passed.
    return std::floor((before - moment) / state.length) < std::floor((after - moment) / state.length);
  };
  // Once a state that does not loop has shown its end it is not posed again, which leaves its
  // nodes free for other code to move.
  if (state.loops || before <= state.length) Pose();

  // Any handler may start another state or switch the node off.
  const int entry = entries;
  // Counting entries also catches a handler that restarts the same state, which comparing
  // `current` would miss.
  const auto undisturbed = [&] { return entries == entry && IsActiveAndEnabled(); };
  for (const auto& [moment, name] : state.events) {
    if (undisturbed() && passed(moment)) onEvent(name);
  }
  if (undisturbed() && !state.loops && passed(state.length)) onCompleted(state.name);
  if (undisturbed() && after >= state.length) TakeTransition(true);
}

bool Animator::TakeTransition(bool ended) {
  for (const auto& [to, flag, wanted] : graph->states[current].transitions) {
    const bool triggered = wanted && triggers.erase(flag) > 0;
    // A steady flag cannot re-enter the current state, or a transition shared by all states would
    // restart its own target every frame. A trigger can.
    if (flag.empty() ? ended : triggered || (to != current && flags.contains(flag) == wanted)) {
      Enter(to, 0);
      return true;
    }
  }
  return false;
}

void Animator::Pose() {
  using enum AnimatorGraph::Property;
  const AnimatorGraph::State& state = graph->states[current];
  const float moment = state.loops ? std::fmod(time, state.length) : time + Time::kSlack;
  for (const AnimatorGraph::Track& track : state.tracks) {
    Rest& rest = targets[track.node];
    if (!rest.node) {
      const Ref<Node> found = node().Search(track.node);
      if (!found) continue;
      // Stored before the first write and kept from state to state, so that Move and Scale do not
      // pile up: a rest at (100, 50) and a move of (0, 10) give (100, 60) on every pass.
      rest = {found, found->position, found->scale};
    }
    Node& target = *rest.node;
    const auto [value, key] = track.At(moment);
    switch (track.property) {
      case At: target.MoveTo({value.r, value.g}); break;
      case Move: target.MoveTo(Vec2(rest.position) + Vec2(value.r, value.g)); break;
      case Scale: target.scale = rest.scale * Vec3(value.r, value.g, 1); break;
      case Rotation: target.rotation = value.r; break;
      case Alpha: target.alpha = value.r; break;
      case Color: target.Get<Widget>().color = value; break;
      case Active: target.SetActive(key->numbers.r != 0); break;
      case Sprite: target.Get<::Sprite>().SetSprite(key->text); break;
      case Field: AnimatorGraph::FieldOf(track, target) = value.r; break;
    }
  }
}
