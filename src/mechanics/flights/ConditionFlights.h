#pragma once

#include "engine/scene/Node.h"
#include "level/LevelTypes.h"

class Sprite;

// Pictures that fly from the board to their counters in the goals panel. They count nothing, and nothing waits for
// them. Each carries its own values, so any number may start in one frame; one with nowhere to go is dropped.

// A bird or a nut, in a straight line.
class ConditionBird : public Component {
public:
  static void LaunchBird(int colorId, const Node& from);
  static void LaunchNut(const Node& from);

  void Fields(FieldList& fields) override;

private:
  static void Launch(std::string_view flightTemplate, std::string name, const Node& from,
                     const std::vector<std::string>& icons);
  void Fly(Vec2 start, Vec2 end);
  void Set_Depth() { Destroy(node()); }

  Ref<Sprite> icon;
  bool isNut = false;
};

// A rune, along a curve that dips first.
class ConditionRune : public Component {
public:
  // `runeGem` is the rune's kind.
  static void Launch(int runeGem, const CellData* runeCell);

  void Fields(FieldList& fields) override;

protected:
  void OnPhysicsStep() override;

private:
  // `cell` is the rune's (column, row) in cell sizes, `board` the board's corner, both in the panel's units.
  void Fly(Vec2 cell, Vec2 board, Vec2 target);
  void Set_Depth() { Destroy(node()); }

  Ref<Sprite> icon;
  Vec2 P0{0}, P1{0}, P2{0}, P3{0};
  float deltaTime = 0.02f;  // The share of the path that one step covers.
  float time = 0;
};
