#pragma once

#include "engine/templates/Templates.h"
#include "ui/windows/WindowController.h"

class Button;
class Label;
class RatingPlace;
class Sprite;
class Toggle;
class WindowDailyTaskController;
struct RatingPlaceInfo;
struct DailyTaskInfo;
struct LevelLibItem;

// The daily quest's window: the day's task cards, the day's bonus with its take button, the time left until midnight
// and the day and week ratings. It asks the game server for the day before it opens, and closes with the internet
// alert if no day comes. The ratings have a layout each way up; each list holds the landscape one, then the portrait.
class WindowDailyBonusController : public WindowController {
public:
  static inline bool isOpen = false;

  void Fields(FieldList& fields) override;
  // The window fills and opens itself once it runs.
  void Load() {}

protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnClosed() override { isOpen = false; }
  void OnDestroy() override;

private:
  Task Countdown();
  void OnQuestState(bool ok, const std::string& reply);
  void TakeCards();
  void CloseWithConnectionError();
  void DailyBonusBtnClick();
  void SetupBonusTakenState();
  void OnRatingInfo(bool ok, const std::string& reply);
  static void FillRating(const std::vector<Ref<Node>>& containers, const std::vector<RatingPlaceInfo>& rating,
                         const std::vector<Ref<RatingPlace>>& ownPlaces, const std::string& ownPoints);
  void DayRatingToggle(bool on);
  void WeekRatingToggle(bool on);
  void ShowRating(bool day);

  static constexpr int taskAmount = 3;

  Ref<Node> cancelBtn, dailyBonusReward, dailyBonusRewardTaken, grid;
  Ref<Button> dailyBonusBtn;
  Ref<Label> timerLabel, dailyBonusBoostAmountLabel;
  Ref<Sprite> dailyBonusBoostSprite;
  Prefab taskWindowPrefab{"Windows/DailyBonus/TaskCard"};
  std::vector<Ref<WindowDailyTaskController>> taskWindows;
  std::vector<Ref<Node>> dayRatingGO, weekRatingGO;
  std::vector<Ref<RatingPlace>> userDayRatingPlace, userWeekRatingPlace;
  std::vector<Ref<Toggle>> dayTab, weekTab;
};

// One of the day's task cards: its number, the stars of the best score, the score that wins the first star and the
// level's goals, the coins it pays, and the button that starts its level.
class WindowDailyTaskController : public Component {
public:
  void Fields(FieldList& fields) override;
  void Load(int orderNum, const DailyTaskInfo& taskInfo);

private:
  void OnStartClick();
  void FillGoals();

  Ref<Label> titleLabel, rewardLabel;
  Color normalTitleColor, completeTitleColor;  // Of the title's outline.
  Ref<Button> startButton;
  std::vector<Ref<Node>> activeStars;
  // The first slot is the score, the others the goals; each count is the first child of its sprite.
  std::vector<Ref<Sprite>> condSprites;
  Ref<Node> normalBackground, reward, taskComplete;
  std::shared_ptr<const LevelLibItem> levelLib;
  int taskOrderNum = 0;
};
