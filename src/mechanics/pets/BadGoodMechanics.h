#pragma once

#include "level/LevelTypes.h"
#include "mechanics/IMechanics.h"

class MechanicsConditionData;

// A pet sits on a block of 3 x 3 cells, eats its kind of food as that leaves the board, and grows as its goal fills.
// One whose block reaches off the board is left out, with a logged error.
class BadGoodMechanicsBase : public IMechanics {
public:
  static constexpr float ANIMATION_INTERVAL = 5;
  static constexpr int PHASE_COUNT = 5, ANIMATIONS_COUNT = 9;

  // The food that has been shown on the board so far, eaten or not.
  int count = 0;

  // Takes the block whose top left cell this is.
  void Load(CellData* mainCell);
  // Where its mouth is in the world now.
  Vec3 pointForEating() const;
  void Gulp();

  virtual std::string BadGoodSpriteTemplateName() const = 0;
  virtual std::string AnimationName() const = 0;
  virtual MechanicsConditionData& ConditionData() const = 0;

private:
  void StartAnimation();
  void OnCollectedCountChange();
  void PlayNextClip();
  void PlayClip();
  Node& FirstChildObject() const { return badGoodSpriteObject->ChildAt(0); }

  Ref<Node> badGoodSpriteObject;
  int currentPhaseIndex = 1, animationIndex = 1;
};

// Eats spheres.
class GoodMechanics : public BadGoodMechanicsBase {
public:
  static void Create(CellData* cell);

  std::string BadGoodSpriteTemplateName() const override { return "Mechanics/GoodPet"; }
  std::string AnimationName() const override { return "good"; }
  MechanicsConditionData& ConditionData() const override;
};

// Eats crystals.
class BadMechanics : public BadGoodMechanicsBase {
public:
  static void Create(CellData* cell);

  std::string BadGoodSpriteTemplateName() const override { return "Mechanics/BadPet"; }
  std::string AnimationName() const override { return "bad"; }
  MechanicsConditionData& ConditionData() const override;
};
