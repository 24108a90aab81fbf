#pragma once

#include "engine/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

// Lays out the active children of its node, after every frame or at once through Reposition.
class Arrangement : public Component {
public:
  void Fields(FieldList& fields) override;
  virtual void Reposition() = 0;

  Axis axis = Axis::Horizontal;  // The way a line runs: to the right, or down.
  int perLine = 0;               // 0 is all on one line.
  Pivot pivot = Side::TopLeft;   // The point of the whole that sits on the node.
  bool automatic = true;

protected:
  void OnAfterFrame() override;
  // Gives each child a cell of the size of its box, which is relative to its position.
  void Arrange(const std::function<Rect(const Node&)>& boxOf, Vec2 gap, Pivot align);
};

// Children at equal distances. With the default pivot the first child sits on the node.
class Grid : public Arrangement {
public:
  void Fields(FieldList& fields) override;
  void Reposition() override;

  Vec2 cell{100};
};

// Children side by side, each taking the room that its widgets need.
class Table : public Arrangement {
public:
  void Fields(FieldList& fields) override;
  void Reposition() override;

  Vec2 gap{0};
  Pivot align;  // Where a child lies across its line.
};

// Keeps its node at a side of the screen, or of another widget.
class Anchor : public Component {
public:
  void Fields(FieldList& fields) override;
  void Reposition();

  Ref<Widget> target;
  Pivot side;
  Vec2 offset{0};
  std::optional<Pivot> portraitSide;
  std::optional<Vec2> portraitOffset;

protected:
  void OnEnable() override { Reposition(); }
  void OnAfterFrame() override { Reposition(); }
};

// Makes the widget on its node span the screen: stretched to it, or scaled evenly until it covers it.
class FillScreen : public Component {
public:
  void Fields(FieldList& fields) override;

  bool stretch = false;

protected:
  void OnEnable() override { OnAfterFrame(); }
  void OnAfterFrame() override;
};

// What differs for its node while the screen is upright, so that one layout can serve both ways.
class Portrait : public Component {
public:
  void Fields(FieldList& fields) override;

  std::optional<Vec2> at, size;
  std::optional<float> scale, alpha;
  std::optional<std::string> sprite;

protected:
  void OnEnable() override { OnFrame(); }
  void OnFrame() override;

private:
  // While upright the fields hold the node's landscape values.
  bool upright = false;
};
