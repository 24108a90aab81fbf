#pragma once

#include "engine/scene/Node.h"

class BadGoodMechanicsBase;
class GemView;
class PositionTween;

// Rides on the view of a sphere or a crystal: it gives the gem the look of food, and when the gem's destruction has
// been shown it counts it and sends its picture to the pet.
class BadGoodMechanicsGemView : public Component {
public:
  // Dresses the gem for its present colour.
  void ShowFood();

protected:
  void OnCreate() override;
  void OnFirstFrame() override { ShowFood(); }
  void OnDisable() override;

private:
  void Create(const std::string& spriteName);
  void AnimateRemoving(BadGoodMechanicsBase& pet);

  Ref<GemView> view;
  std::string picture;
};

// Food on its way to a pet. Its height and its sideways travel follow curves of their own, which makes an arc.
class BadGoodAnimatedPart : public Component {
public:
  void Fields(FieldList& fields) override;

  Ref<PositionTween> animatorX, animatorY;
};
