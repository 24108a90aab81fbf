#pragma once

#include "engine/motion/Curve.h"
#include "engine/scene/Node.h"

struct Xml;

// The states of an Animator, as its template gives them.
struct AnimatorGraph {
  enum class Property { At, Move, Scale, Rotation, Alpha, Color, Active, Sprite, Field };

  struct Key {
    float time = 0;
    Color numbers;  // Up to four.
    std::string text;
  };
  struct Track {
    // The value between the keys, and the last key reached.
    std::pair<Color, const Key*> At(float time) const;

    std::string node, component, field;
    Property property = Property::At;
    Curve ease;
    std::vector<Key> keys;
  };
  struct Transition {
    std::size_t to = 0;
    std::string flag;  // Empty for the one taken at the state's end.
    bool wanted = true;
  };
  struct State {
    std::string name;
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<std::pair<float, std::string>> events;
    std::vector<Transition> transitions;
  };

  AnimatorGraph(const Xml& element, const Node& holder);

  std::size_t IndexOf(std::string_view state) const;
  // The float that a track of the kind Field drives.
  static float& FieldOf(const Track& track, const Node& target);

  std::vector<State> states;
};
