#pragma once

#include "engine/scene/Node.h"

class Collider;

// Shows the world: everything that has no Panel above it. It looks at its node's position. Without a camera the
// world is seen from its origin at zoom 1.
class WorldCamera : public Component {
public:
  static inline Ref<WorldCamera> current;

  void Fields(FieldList& fields) override;

  Transform toScreen() const;
  Vec2 WorldToScreen(Vec2 point) const { return toScreen().Apply(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return toScreen().Inverse().Apply(point); }
  // The part of the world that the screen shows.
  Rect extents() const;
  // The world's colliders under a screen point, nearest first.
  std::vector<Ref<Collider>> RayCast(Vec2 screenPoint) const;

  float zoom = 1;  // Screen units to one world unit.

protected:
  void OnEnable() override { current = this; }
};

// A set of layers.
class LayerMask {
public:
  LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) Add(layer);
  }
  void Add(Layer layer) { bits |= 1 << static_cast<int>(layer); }
  bool Has(Layer layer) const { return bits >> static_cast<int>(layer) & 1; }
  bool operator==(const LayerMask&) const = default;

private:
  int bits = 0;
};

// Shows the interface, over the world: everything at or below a Panel. It never moves: the interface's origin is the
// middle of the screen, at one unit to the screen unit. Each scene has its own, and so its own input mask.
class UICamera : public Component {
public:
  static inline Ref<UICamera> current;

  static Transform toScreen();
  static Vec2 WorldToScreen(Vec2 point) { return toScreen().Apply(point); }
  static Vec2 ScreenToWorld(Vec2 point) { return toScreen().Inverse().Apply(point); }

  // The layers whose controls take input. The layer Overlay always does.
  LayerMask eventMask{Layer::Default, Layer::UI, Layer::Windows, Layer::Loading, Layer::Tutorial};

protected:
  void OnEnable() override { current = this; }
};

// From the world or from the interface to the screen.
Transform CameraToScreen(bool interface);
// From a node's own space to the screen.
Transform NodeToScreen(const Node& node);
// Where a node is seen, by whichever camera shows it; and the way back, into the space of its world position.
Vec2 ScreenPointOf(const Node& node);
Vec2 ScreenToWorldOf(const Node& node, Vec2 screenPoint);
