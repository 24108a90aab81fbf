#pragma once

#include <vector>

#include "engine/scene/Node.h"

// A row of empty stars that can be filled one after another.
class StarContainer : public Component {
public:
  void Fields(FieldList& fields) override;
  void Activate();

protected:
  void OnFirstFrame() override { CreateStars(); }

private:
  void CreateStars();
  void CreateStar(Vec3 position);

  std::vector<Vec3> starPositions;
  float activateTimeout = 0;  // Between two stars.
  std::vector<Ref<Node>> starsObjects;
};

// An empty star, onto which a full one flies.
class StarController : public Component {
public:
  void Activate(float timeout);

private:
  void Animate();
  void CreateFullStar();
  void CreateTween();

  Ref<Node> starFull;
};
