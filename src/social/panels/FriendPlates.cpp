/*
 * Fills the plates that show the player or a friend, with a level or a score. The initialize and
 * initializeMe methods go through ShowFriend or ShowPlayer to one Show, which turns the plate on
 * and sets its frame, name and picture; they then add their own figure. `position` and `showCrown`
 * must be set before those calls, because they are read while the plate is being filled.
 */
#include "social/panels/FriendPlates.h"

#include "app/downloads/DownloadTexture.h"
#include "app/texts/LocaleManager.h"
#include "base/Log.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"

REGISTER_COMPONENT(FriendLevelPanel);
REGISTER_COMPONENT(FriendScorePanel);

namespace {

// The place number completes these names: place 2 gives fr02_br02 and ico_top02.
constexpr char kBorderSprite[] = "fr02_br0", kCrownSprite[] = "ico_top0";

}  // namespace

void FriendPlate::Fields(FieldList& fields) {
  fields("position", position)("border", border)("name", name)("avatar", avatar);
}

void FriendPlate::Show(const std::string& text, const char* fallbackKey, const std::string& url) {
  node().SetActive(true);
  ShowBorder();
  if (name) name->SetText(text.empty() ? LocaleManager::instance().GetItem(fallbackKey) : text);
  if (avatar) {
    // An empty address is replaced, so a plate used again does not keep pointing at the former
    // picture.
    avatar->url = url.empty() ? PictureDownload::kNoPicture : url;
    avatar->Load();
  }
}

void FriendPlate::ShowBorder() {
  if (border) border->SetSprite(kBorderSprite + std::to_string(position));
}

void FriendPlate::ShowFriend(const std::string& friendName, const std::string& url) {
  Show(friendName, "label_your_friend", url);
}

void FriendPlate::ShowPlayer() {
  const UserData& user = UserData::instance();
  Show(user.name, "label_you", user.avatar);
}

void FriendLevelPanel::Fields(FieldList& fields) {
  // Without the base call, the fields shared by both plates would not be listed.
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
  if (!crown) return;
  crown->node().SetActive(showCrown);
  if (showCrown) crown->SetSprite(kCrownSprite + std::to_string(position));
}

void FriendScorePanel::initialize(const std::optional<std::string>& friendName, const std::optional<std::string>& url,
                                  int score) {
  // A missing value passes this test and becomes an empty string below, which brings up the
  // fallback label or kNoPicture. So nullopt for both shows a plate, while "" for either hides it.
  if ((friendName && friendName->empty()) || (url && url->empty())) {
    Log::Info("Is not friend");
    return node().SetActive(false);
  }
  ShowFriend(friendName.value_or(""), url.value_or(""));
  ShowScore(score);
}

void FriendScorePanel::initializeMe(int score) {
  ShowPlayer();
  ShowScore(score);
}
