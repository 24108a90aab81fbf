// The friends' panels that the windows around a level show, as far as those windows need them.
// TODO(social): the social side's own panels replace these.

#include "app/downloads/DownloadTexture.h"
#include "app/texts/LocaleManager.h"
#include "engine/input/Collider.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"
#include "player/UserData.h"
#include "social/friends/FriendData.h"
#include "social/panels/ChampionsPanelController.h"
#include "social/panels/FriendPlates.h"
#include "ui/windows/WindowsManager.h"

// ---- The plates of the win window's comparison with friends

REGISTER_COMPONENT(FriendLevelPanel);
REGISTER_COMPONENT(FriendScorePanel);

void FriendPlate::Fields(FieldList& fields) {
  fields("position", position)("border", border)("name", name)("avatar", avatar);
}

void FriendPlate::Show(const std::string& text, const char* fallbackKey, const std::string& url) {
  node().SetActive(true);
  if (name) name->SetText(text.empty() ? LocaleManager::instance().GetItem(fallbackKey) : text);
  if (avatar) {
    avatar->url = url.empty() ? PictureDownload::kNoPicture : url;
    avatar->Load();
  }
}

void FriendPlate::ShowFriend(const std::string& friendName, const std::string& url) { Show(friendName, "friend", url); }

void FriendPlate::ShowPlayer() {
  const UserData& user = UserData::instance();
  Show(user.firstName, "you", user.avatar);
}

void FriendLevelPanel::Fields(FieldList& fields) {
  FriendPlate::Fields(fields);
  fields("level", level);
}

void FriendLevelPanel::initialize(const std::string& friendName, const std::string& url, int levelNumber) {
  ShowFriend(friendName, url);
  if (level) level->SetText(std::to_string(levelNumber));
}

void FriendLevelPanel::initializeMe(int levelNumber) {
  ShowPlayer();
  if (level) level->SetText(std::to_string(levelNumber));
}

void FriendScorePanel::Fields(FieldList& fields) {
  FriendPlate::Fields(fields);
  fields("crown", crown)("stars", stars)("showCrown", showCrown);
}

void FriendScorePanel::ShowScore(int score) {
  if (stars) stars->SetText(std::to_string(score));
  if (crown) crown->node().SetActive(showCrown);
}

void FriendScorePanel::initialize(const std::optional<std::string>& friendName, const std::optional<std::string>& url,
                                  int score) {
  if ((friendName && friendName->empty()) || (url && url->empty())) return node().SetActive(false);
  ShowFriend(friendName.value_or(""), url.value_or(""));
  ShowScore(score);
}

void FriendScorePanel::initialize(const BaseFriendData* known, int score) {
  if (!known) return node().SetActive(false);
  ShowFriend(known->FirstName(), known->AvatarUrl());
  ShowScore(score);
}

void FriendScorePanel::initializeMe(int score) {
  ShowPlayer();
  ShowScore(score);
}

// ---- The champions beside the win window, which nothing in the game shows yet

void ChampionsPanelController::Fields(FieldList& fields) {
  fields("item", item)("grid", grid)("back", back)("sendAllBG", sendAllBG)("sendAllBtn", sendAllBtn);
  fields("btnPlace", btnPlace);
}

void ChampionsPanelController::OnFirstFrame() {}

void ChampionsPanelController::Load(int, const std::string&, bool, const std::string&, const std::string&, int) {}
