#pragma once

#include <map>
#include <set>

#include "engine/scene/Node.h"

struct AnimatorGraph;

// Plays key-framed states on the nodes below it and moves between them by named flags. It starts in its first state
// whenever it is enabled. docs/templates.md describes the markup.
class Animator : public Component {
public:
  void Fields(FieldList& fields) override;

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const { return flags.contains(name); }
  // A flag that clears itself when a transition uses it.
  void SetTrigger(const std::string& name);
  void Play(std::string_view state, float normalizedTime = 0);

  const std::string& stateName() const;
  // 1 at the end of the state; it goes on growing.
  float normalizedTime() const;

  float speed = 1;
  bool randomStart = false;  // Starts somewhere within its first state, so that copies do not move in step.
  Event<const std::string&> onEvent;
  Event<const std::string&> onCompleted;  // With the name of a state that does not loop.

protected:
  void OnEnable() override;
  void OnFrame() override;

private:
  // What a node was like before any track touched it.
  struct Rest {
    Ref<Node> node;
    Vec3 position, scale;
  };

  void Enter(std::size_t state, float seconds);
  bool TakeTransition(bool ended);
  void Pose();

  std::shared_ptr<const AnimatorGraph> graph;
  std::map<std::string, Rest> targets;
  std::set<std::string> flags, triggers;
  std::size_t current = 0;
  float time = 0;
  bool justEntered = false;
  int entries = 0;
};
