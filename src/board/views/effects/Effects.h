#pragma once

#include "board/views/ShowPartsFunc.h"
#include "engine/ui/Widget.h"

// Decoration that no rule waits for. None of it draws from a random source.

// Destroys its node after a while.
class Fleeting : public Component {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnCreate() override;

private:
  float seconds = 0.5f;
};

// A handful of small pictures that fly apart from the node, spin, fall and shrink away.
class Sparks : public Widget {
public:
  void Fields(FieldList& fields) override;
  void Paint(Painter& painter) const override;

  std::string sprite;

protected:
  void OnEnable() override;
  void OnFrame() override;

private:
  int count = 6;
  float seconds = 0.5f;
  float radius = 50, fall = 40;  // How far they have come by the end.
  float spin = 300, startScale = 1;
  float age = 0, phase = 0;
};

// Shows an effect's template on the board, over the gems, where a node of the board stands.
Node& ShowEffect(std::string_view templatePath, const Node& where);
// Shows a node, plays its sprite clip once, and hides it again.
void PlayOnce(Node& clipNode, Action onDone = nullptr);
// Shows the first `count` children of `parts` as the shards of a sprite, tinted, flies them, and hides them again.
void ScatterShards(Node& parts, const std::string& sprite, int count, const ShowPartsFunc& showPartsFunc,
                   Action onDone = nullptr, Color tint = Color());
