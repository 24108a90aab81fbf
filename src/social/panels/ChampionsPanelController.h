#pragma once

#include "engine/templates/Templates.h"

class Button;
class DownloadTexTop;
class Grid;
class Label;
class Sprite;

// One of a level's three best, with a button that gives them a life.
class ChampionPanelItemController : public Component {
public:
  static constexpr char kSelf[] = "self";  // The id of the player's own row.

  void Fields(FieldList& fields) override;

  void SetUserId(const std::string& id) { user_id = id; }
  void SetName(const std::string& name);
  void SetAvatar(const std::string& url);
  void SetPoints(int score);
  void SetCup(const std::string& spriteName);

  void OnSendLife();
  void OnNotificationDone();

protected:
  void OnFirstFrame() override;

private:
  Ref<Label> userName, points;
  Ref<DownloadTexTop> userPhoto;
  Ref<Sprite> cup;
  Ref<Button> sendLifeBtn;
  std::string user_id;
};

// A level's three best, beside the win window: its sibling "Background". The template is Social/ChampionsPanel.
class ChampionsPanelController : public Component {
public:
  static constexpr int MAX_ITEMS_COUNT = 3;
  static constexpr char goldCupSprite[] = "ico_record_gold_80x80", silverCupSprite[] = "ico_record_silver_80x80",
                        bronzeCupSprite[] = "ico_record_bronze_80x80";

  void Fields(FieldList& fields) override;

  // Adds the row of a place, counted from 0. The last row decides whether giving to all is offered.
  void Load(int currentNum, const std::string& userID, bool isUserMobile, const std::string& userName,
            const std::string& avatarUrl, int points);
  void OnSendAllClick();
  void OnNotificationDone();

protected:
  void OnFirstFrame() override;

private:
  Task Appear();
  void FitBack();
  void SetPosition();

  Prefab item;
  Ref<Grid> grid;
  Ref<Sprite> back, sendAllBG;
  Ref<Button> sendAllBtn;
  Ref<Node> btnPlace;
  std::vector<std::string> waitSendUserID;
  bool isSendAllAvailable = false;
};
