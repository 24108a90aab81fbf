#pragma once

#include "base/Json.h"
#include "engine/templates/Templates.h"
#include "level/LevelTypes.h"
#include "player/server/Request.h"
#include "ui/windows/WindowController.h"

class Animator;
class AuthPanel;
class ChampionsPanelController;
class Grid;
class Label;
class Toggle;
class TopPanelController;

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
  // The player's best score on this level; the window's own flow does not show it.
  void LoadRecord();
  // The champions' variant of the friends' top, beside the window. Nothing in the window's flow calls it.
  void ShowTopPanel();

  // What the friends' results left on show, for the wall post.
  bool ShareChosen() const;

protected:
  void OnFirstFrame() override;
  void OnOpened() override;
  void OnClosed() override;
  virtual void OnTellClick(bool isPressed);

private:
  void UpdateOrientation(ScreenOrientation orientation);
  void ShowStars();
  // The friends' results on the level, for a player who is signed in and online.
  void LoadTopPlayers();
  void ShowAuthPanel();
  void OnAuthComplete(bool profileChange);
  void OnTopGet(QVSAPI::ResponseStatus status, const std::string& reply);
  // The comparison with friends: it waits for their results, and runs again when they arrive.
  void ShowResult();
  void OnOutrunGet(QVSAPI::ResponseStatus status, const std::string& reply);
  void checkOutranByLevel();
  void ShowOnly(const Ref<Node>& panel);
  // Wall posts stay off for a player who has switched them off.
  void SetShare(bool on);
  void OnSharingDone();
  void OnNotificationDone(const std::string& response);
  void onWallPostDone(const std::string& response);
  void OnCloseClick(bool isPressed);
  void OnReplayClick(bool isPressed);
  void OnNextLevelClick(bool isPressed);
  bool AdvNextLevelConditions() const;
  void MakeWallPost();
  // The bonus screen, the sign-in window or the map; answers false if none is due.
  bool ShowDetour(bool mapForRateApp, bool mapForTutorial = false);

  Ref<LevelData> levelData;
  Ref<Node> closeBtn, replayBtn, nextLevelBtn, tellBtn;
  Ref<Animator> starSmall, starMedium, starBig;
  Ref<Label> recordLabel;
  Ref<Node> bestPanel, outrunPanel, levelOutrunPanel, winPanel;
  Ref<TopPanelController> topPanel;
  Ref<Label> titleLabel, description;
  Ref<Grid> conditions;
  Ref<Toggle> shareToggle;
  Ref<AuthPanel> authPanel;
  LevelPtr nextLevel;
  LevelPtr record;  // The won level, which outlives the window's level state.
  int score = 0;
  bool showNextLevel = false, replayLevel = false, firstWin = false, isVisible = false;
  bool firstPlace = false, outranFriend = false;
  bool leftForMap = false;  // A sign-in that changed the profile has already sent the player on.
  Ref<ChampionsPanelController> champPanel;
  Prefab topPanelTemplate;
  std::optional<Json> friendsTopArray;
  std::string outrunFriendId;
  std::string wallPicture;
};
