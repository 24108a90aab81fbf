#pragma once

#include "engine/templates/Templates.h"
#include "ui/windows/WindowController.h"

class Button;
class Label;
class Sprite;
struct DailyTaskInfo;
struct LevelLibItem;

// The daily quest's window: the day's task cards, the day's bonus with its take button and the time left until
// midnight. It asks the game server for the day before it opens, and closes with the internet alert if no day comes.
class WindowDailyBonusController : public WindowController {
public:
  static inline bool isOpen = false;

  void Fields(FieldList& fields) override;
  // The window fills and opens itself once it runs.
  void Load() {}

protected:
  void OnFirstFrame() override;
  void OnClosed() override { isOpen = false; }
  void OnDestroy() override;

private:
  Task Countdown();
  void OnQuestState(bool ok, const std::string& reply);
  void CloseWithConnectionError();
  void DailyBonusBtnClick();
  void SetupBonusTakenState();

  static constexpr int taskAmount = 3;

  Ref<Node> cancelBtn, dailyBonusReward, dailyBonusRewardTaken, grid;
  Ref<Button> dailyBonusBtn;
  Ref<Label> timerLabel, dailyBonusBoostAmountLabel;
  Ref<Sprite> dailyBonusBoostSprite;
  Prefab taskWindowPrefab{"Windows/DailyBonus/TaskCard"};
};

// One of the day's task cards: its number, the stars of the best score, the score that wins the first star, the coins
// it pays, and the button that starts its level.
class WindowDailyTaskController : public Component {
public:
  void Fields(FieldList& fields) override;
  void Load(int orderNum, const DailyTaskInfo& taskInfo);

private:
  void OnStartClick();

  Ref<Label> titleLabel, rewardLabel, scoreLabel;
  Ref<Button> startButton;
  std::vector<Ref<Node>> activeStars;
  Ref<Node> normalBackground, reward, taskComplete;
  std::shared_ptr<const LevelLibItem> levelLib;
  int taskOrderNum = 0;
};
