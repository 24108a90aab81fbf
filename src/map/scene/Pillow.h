#pragma once

#include "engine/scene/Node.h"
#include "level/LevelTypes.h"

class Animator;
class Sprite;
class SpriteDigit;

// A level's button on the map: its number, whether it is open, and the stars won there.
class Pillow : public Component {
public:
  void Fields(FieldList& fields) override;

  // Comes before the button is first activated.
  void Load(LevelPtr record);
  void OnClick();
  void StartAnim() { SetPressed(true); }
  void StopAnim() { SetPressed(false); }

  LevelPtr level;
  int BestStarLevel = 0;
  bool isDisabled = false;

protected:
  void OnCreate() override;
  void OnEnable() override { StopAnim(); }

private:
  void InitType();
  void InitStars();
  void InitLabel();
  bool IsReached() const;
  void SetPressed(bool pressed);

  Ref<Sprite> pillowSpriteRenderer;
  std::vector<Ref<Node>> stars;
  Ref<SpriteDigit> digit;
  Ref<Animator> _animator;
};
