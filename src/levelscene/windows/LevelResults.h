#pragma once

#include <string>

#include "engine/templates/Templates.h"
#include "level/LevelTypes.h"
#include "ui/windows/WindowController.h"

class Animator;
class Grid;
class Label;

// What the result windows share: the goal rows and the three stars, which land one after another.
namespace LevelResults {

// One row for the score, then one for each goal, under the grid. With two goals or fewer the grid sits 50 lower.
// Rows that would reach below the window's "GoalsEnd" node shrink together to end there.
void FillGoalRows(Grid& conditions, const LevelData& level);
// Plays the stars that the score has earned, with their sounds, on the window that owns the calls.
void ShowStars(Component& window, int starsCount, Animator* small, Animator* medium, Animator* big);
// While another window covers the result, its stars are hidden.
void SetStarsShown(bool shown, Animator* small, Animator* medium, Animator* big);
// Swaps the level's music for the result's.
void PlayResultMusic(const std::string& music, Node& window);
// Advertising levels offer only the close button, in the middle, unless an event zone still runs that has not paid.
bool ShouldOfferOnlyClose(const LevelLibItem& level);
// Hides the other buttons, and puts the close button in the middle of the row that they leave.
void OfferOnlyClose(Node& close, std::initializer_list<Node*> others);
std::string LevelTitle(int dotID);

}  // namespace LevelResults

// Ends a lost level: one life and one "Fail" row, the goals as they stand, and a replay or the map.
// The same template, left unloaded, is the screen of a board that has run out of shuffles.
class LevelFailWindowController : public WindowController {
public:
  static constexpr int SECONDS_TO_SHOW_NEW_ADV = 600;
  static constexpr const char* kLastAdvertKey = "LastAdvShowed";

  void Fields(FieldList& fields) override;
  void Load(LevelData& levelData);
  // No life, no row and no advert: only the texts and the goals.
  void LoadOutOfShuffles(LevelData& levelData);
  void SetDailyQuestMode(int taskNum);
  bool CheckCanShowAdv() const;

protected:
  void OnFirstFrame() override;
  void OnClosed() override;

private:
  void FillTexts(LevelData& levelData, const char* descriptionKey);
  void OnCloseClick(bool isPressed);
  void OnReplayClick(bool isPressed);

  Ref<Node> closeBtn, replayBtn;
  Ref<Label> titleLabel, description;
  Ref<Grid> conditions;
  bool isReplay = false, isClose = false;
  int _LastAdvShowed = 0;  // NOLINT(bugprone-reserved-identifier): the field's established name
};

// Asks whether to abandon the level; leaving costs a life.
class AbortLevelWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  void Load(Action callback) { confirmCallback = std::move(callback); }

protected:
  void OnFirstFrame() override;

private:
  void OnConfirmClick();
  void OnCancelClick();

  Ref<Label> titleLabel, textLabel;
  Ref<Node> confirmButton, cancelBtn;
  Action confirmCallback;  // Kept; the window does not use it.
};

// The level's goals before play: it keeps the board paused, opens a second after it is filled and closes two
// seconds later or at the first tap.
class PrestartLevelWindowController : public WindowController {
public:
  static constexpr float kOpenDelay = 1, kCloseDelay = 2;
  static constexpr int kTileStep = 120, kTilesPerRow = 3;

  void Fields(FieldList& fields) override;
  void Load(LevelData& levelData, Action onClosed);
  // Uncovered, as when the leave-level question over it has been answered, it holds the board again.
  void Show() override;

protected:
  void OnFirstFrame() override;
  void OnClosed() override;

private:
  void HoldBoard();
  void LoadConditions();
  void CentreTiles(int tiles);
  void CreateCondition(const std::string& spriteName, const std::string& labelText, Vec3 position, float fontSize);
  void OpenInvoke();
  void InvokeClose();

  Ref<Node> goalsContent;
  Prefab conditionItemTemplate;
  Ref<LevelData> level;
  Action callback;
  Ref<Label> conditionLabel;
  bool closeInvoked = false;
};

// The win of a daily-quest level: it pays the task and leads back to the map.
class DailyTaskLevelWinWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  void Load(LevelData& lvlData, int taskNum);
  void Hide() override;
  void Show() override;

protected:
  void OnFirstFrame() override;
  void OnOpened() override;

private:
  void OnNextButtonClick(bool isPressed);

  Ref<LevelData> levelData;
  Ref<Node> nextBtn, winPanel;
  Ref<Label> titleLabel, description;
  Ref<Grid> conditions;
  Ref<Animator> starSmall, starMedium, starBig;
};
