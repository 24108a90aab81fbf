#pragma once

#include "engine/scene/Node.h"

class ImageDigit;
class PositionTween;

// The points that float up from a cell: the template "Sprites/ScorePopup".
class ScorePopup : public Component {
public:
  void Fields(FieldList& fields) override;

  void Load(int score);
  void SetPosition(Vec3 position);

protected:
  void OnCreate() override;

private:
  void OnTweenEnd() { Destroy(node()); }

  Ref<PositionTween> tweenPosition;
  Ref<ImageDigit> imageDigit;
};
