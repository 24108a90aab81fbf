#pragma once

#include <optional>

#include "engine/scene/Component.h"

class DownloadTexture;
class Label;
class Sprite;

// A portrait in the frame of its place, with a name.
class FriendPlate : public Component {
public:
  void Fields(FieldList& fields) override;

  int position = 1;  // From 1 to 3.

protected:
  void ShowFriend(const std::string& friendName, const std::string& url);
  void ShowPlayer();
  void ShowBorder();

private:
  void Show(const std::string& text, const char* fallbackKey, const std::string& url);

  Ref<Sprite> border;
  Ref<Label> name;
  Ref<DownloadTexture> avatar;
};

// The player or a friend with their level, in the win window. The template is Social/LevelPlate.
class FriendLevelPanel : public FriendPlate {
public:
  void Fields(FieldList& fields) override;

  void initialize(const std::string& friendName, const std::string& url, int levelNumber);
  void initializeMe(int levelNumber);

private:
  Ref<Label> level;
};

// The player or a friend with their score, in the win window. The template is Social/ScorePlate.
class FriendScorePanel : public FriendPlate {
public:
  void Fields(FieldList& fields) override;

  // An empty name or address hides the plate; a missing one does not.
  void initialize(const std::optional<std::string>& friendName, const std::optional<std::string>& url, int score);
  void initializeMe(int score);

  bool showCrown = false;

private:
  void ShowScore(int score);

  Ref<Sprite> crown;
  Ref<Label> stars;
};
