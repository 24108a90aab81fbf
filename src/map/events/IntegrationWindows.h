#pragma once

#include "engine/templates/Templates.h"
#include "ui/windows/WindowController.h"

class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
struct BoostLibItem;
struct IntegrationLibItem;
struct LevelLibItem;

// The event zone's help, over its window; its close button hides it again.
class WindowIntegrationInfoPanel : public Component {
public:
  void Fields(FieldList& fields) override;
  void load();
  void RemoveListner();

private:
  Ref<Button> _closeBtn;
  Ref<Label> _descriptionLabel;
};

// One way up of an event zone's window: its picture and name, the stars won against the goal, the prize, the time
// left and a cell for each of its levels.
class CurrentIntegrationWindowController : public Component {
public:
  void Fields(FieldList& fields) override;
  void Init(const std::string& textId, const std::string& orientation);

  Ref<Button> _closeBtn;
  Action onTimeEnd;  // Once, when the event runs out while the view is shown.
  int collectedStars = 0;

protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

private:
  void TimerStep();
  void ScrollToCurrentLevel();

  Ref<Label> _rewardTitle, _starsCounter, _starsNeedCounter, _integrationLabel, _timerLabel, _titleLabel;
  Ref<Sprite> _zoneSprite;
  Ref<Node> _levelsGrid, _dropGrid, _infoPanel;
  Ref<Button> _infoBtn;
  Ref<ScrollView> scrollView;
  Prefab _integrationDropPrefab{"Windows/Integration/Reward"}, itemPrototype{"Windows/Integration/Level"};
  std::vector<int> levelsList;
  Ref<WindowIntegrationInfoPanel> infoPanel;
  std::shared_ptr<const IntegrationLibItem> currentIntegration;
  std::string integrationTextId;
};

// The window of an event zone, in both layouts. It closes by itself when the event ends.
class WindowIntegrationController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  void Load(const std::string& integrationTextId);

private:
  void OnTimeEnd();

  Ref<CurrentIntegrationWindowController> viewLandscape, viewPortrait;
  bool windowBeClosed = false;
};

// A level of an event zone in its window: its number, its stars and its play button. A level opens once the one
// before it has been won.
class IntegrationLevelController : public Component {
public:
  static constexpr const char* STAR_SPRITE_NAME = "pb_star_full";

  void Fields(FieldList& fields) override;
  void SetLevelLib(int levelId);
  bool IsLocked() const { return locked; }

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

private:
  void TestLock();
  void OnPlay();

  Ref<Sprite> _starOne, _starTwo, _starThree, _playBtnBg;
  Ref<Button> _playBtn;
  Ref<Label> _levelNumber;
  std::shared_ptr<const LevelLibItem> _levelLib;
  int _currentLevelId = 0;
  Color offColor{128 / 255.f, 128 / 255.f, 128 / 255.f, 128 / 255.f};
  Color onColor;
  bool locked = false;
};

// Announces the prize of an event zone, which has already been given.
class IntegrationRewardController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  void Load(std::shared_ptr<const IntegrationLibItem> integration);

protected:
  void OnCreate() override;
  void OnDestroy() override;

private:
  Ref<Label> _description;
  Ref<Button> _closeBtn;
  Ref<Node> _grid;
  Prefab _boostPrefab{"Windows/Integration/Reward"};
  std::shared_ptr<const IntegrationLibItem> _currentIntegration;
};

// A boost's picture and a count.
class IntegrationBoostItemController : public Component {
public:
  void Fields(FieldList& fields) override;
  void Load(const BoostLibItem& libItem, int boostCount);

private:
  Ref<Sprite> _icon;
  Ref<Label> _boostCount;
};
