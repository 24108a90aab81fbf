#pragma once

#include "engine/scene/Node.h"

struct Sighting;

// A component that also derives from this hears the pointer whenever its node is the one touched.
class PointerHandler {
public:
  virtual ~PointerHandler() = default;

  // When the finger goes down, and again when it comes up, wherever that is.
  virtual void OnPointerPress(bool /*pressed*/) {}
  // In screen units.
  virtual void OnPointerDrag(Vec2 /*delta*/) {}
  // After the release, if the finger stayed put.
  virtual void OnPointerClick() {}
};

// A box that can be touched. In the interface it takes the pointer from all that lies under it. In the world it
// does so only while it has a listener, and otherwise just answers ray casts.
class Collider : public Component {
public:
  Role role() const override { return Role::Collider; }
  void Fields(FieldList& fields) override;

  // In the node's own space. Without a size, the box of the node's widget, or else of all the widgets below it.
  Rect box() const;
  bool Covers(const Sighting& sighting, Vec2 screenPoint) const;
  bool HasListeners() const { return !onPress.empty() || !onClick.empty() || !onDrag.empty(); }
  // A collider that does not respond still blocks what lies under it.
  virtual bool Responds() const { return true; }

  // Adds a listener for the finger going down, and not for its coming up.
  template <class Owner, class Callback>
  void OnPressDown(Owner* owner, Callback callback) {
    onPress.Add(owner, [call = Bind(owner, std::move(callback))](bool pressed) mutable {
      if (pressed) call();
    });
  }

  Vec2 size{0}, center{0};
  Event<bool> onPress;
  Event<Vec2> onDrag;
  Event<> onClick;
};
