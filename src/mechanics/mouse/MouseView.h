#pragma once

#include "engine/scene/Node.h"
#include "level/LevelTypes.h"

class Skew;

// The picture of a mouse, in one of three poses.
class MouseView : public Component {
public:
  void Fields(FieldList& fields) override;

  void SetIdle() { ShowOnly(mouseStayView); }
  void SetRun() { ShowOnly(mouseRunView); }
  void SetTakeCheese() { ShowOnly(mouseTakeCheeseView); }
  void Remove();

protected:
  void OnCreate() override { SetIdle(); }

private:
  void ShowOnly(const Node* pose);

  Ref<Node> mouseStayView, mouseRunView, mouseTakeCheeseView;
};

// The cheese just beyond the end of a mouse's row. It wobbles now and then.
class MouseMechanicsCheese : public Component {
public:
  static constexpr float ANIMATION_INTERVAL = 6;

  void Fields(FieldList& fields) override;

  static MouseMechanicsCheese& Create(const CellData* cell);
  // The column of the last enabled cell on the way to the right.
  static int FindLastCol(const CellData* cell);
  void Remove() { Destroy(node()); }

protected:
  void OnCreate() override;

private:
  void CalculatePosition(const CellData* mouseMechanicCell);

  Ref<Skew> skew;
};
