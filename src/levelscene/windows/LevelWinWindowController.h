#pragma once

#include "base/Json.h"
#include "level/LevelTypes.h"
#include "ui/windows/WindowController.h"

class Animator;
class Grid;
class Label;
class Toggle;

// The result of a won level: its stars and goals, and the way on to the next level, a replay or the map. It decides
// where the player goes only once it has closed.
class LevelWinWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  void Load(LevelData& levelData, LevelPtr nextLevel, bool firstWin);
  void Hide() override;
  void Show() override;

  bool NeedShowBonus() const;
  bool NeedShowAuth() const;

protected:
  void OnFirstFrame() override;
  void OnOpened() override;
  void OnClosed() override;

private:
  Task OpenSequence();
  void UpdateOrientation(ScreenOrientation orientation);
  void ShowStars();
  // The comparison with friends: it waits for their results, and runs again when they arrive.
  void ShowResult();
  void OnCloseClick(bool isPressed);
  void OnReplayClick(bool isPressed);
  void OnNextLevelClick(bool isPressed);
  bool AdvNextLevelConditions() const;
  void MakeWallPost();
  // The bonus screen, the sign-in window or the map; answers false if none is due.
  bool ShowDetour(bool mapForRateApp);

  Ref<LevelData> levelData;
  Ref<Node> closeBtn, replayBtn, nextLevelBtn, tellBtn;
  Ref<Animator> starSmall, starMedium, starBig;
  Ref<Node> bestPanel, outrunPanel, levelOutrunPanel, winPanel, authPanel;
  Ref<Label> titleLabel, description;
  Ref<Grid> conditions;
  Ref<Toggle> shareToggle;
  LevelPtr nextLevel;
  LevelPtr record;  // The won level, which outlives the window's level state.
  int score = 0;
  bool showNextLevel = false, replayLevel = false, firstWin = false, isVisible = false;
  std::optional<Json> friendsTopArray;
};
