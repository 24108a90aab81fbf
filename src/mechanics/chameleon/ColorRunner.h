#pragma once

#include "engine/scene/Node.h"

class Sprite;

// Sweeps the skin of a chameleon cell once through all hues and back to its own colour.
class ColorRunner : public Component {
public:
  using Component::Run;

  void Fields(FieldList& fields) override;

  void AddFinishCallback(Action callback) { OnRunFinish.Add(this, std::move(callback)); }
  template <class Owner, class Method>
  void AddFinishCallback(Owner* owner, Method method) {
    OnRunFinish.Add(owner, method);
  }
  void RemoveFinishCallbacks(const Object* owner) { OnRunFinish.Remove(owner); }
  // Takes over from a sweep that is under way. A runner that is switched off reports on the next frame.
  void Run();
  void DoFinishCallback() { OnRunFinish(); }

  bool run = false;  // Asks for a sweep on the next frame.

protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

private:
  Task Sweep();
  void EndSweep();

  Ref<Sprite> sprite;
  Color startColor;  // Gives the sweep all but its hue.
  float speed = 2;   // Sweeps a second.
  Color originalColor;
  float hue = 0;
  bool sweeping = false;
  TaskHandle sweep;
  Event<> OnRunFinish;
};
