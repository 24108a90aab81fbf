/*
 * Picks one of three states for the window's social panel. Once the boost has been asked for, the
 * panel is hidden and the background gets a fixed height; otherwise a random friend is shown by
 * name and picture, or a text says there is none. The first state wins over the others and leaves
 * the name untouched.
 */
#include "social/panels/WindowSocialPanelView.h"

#include "app/downloads/DownloadTexture.h"
#include "app/native/DeviceInfo.h"
#include "app/settings/SettingsManager.h"
#include "app/texts/LocaleManager.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"
#include "social/friends/FriendData.h"

namespace {

constexpr float kAskedHeight = 360;

}  // namespace

void WindowSocialPanelView::Fields(FieldList& fields) {
  fields("panelObject", panelObject)("buttonObject", buttonObject)("FriendName", FriendName)("Avatar", Avatar);
  fields("background", background);
}

void WindowSocialPanelView::TryLoad() {
  const Ref<LevelData> level = LevelScene::levelData();
  if (level && level->boostAsked) {
    if (background) background->size.y = kAskedHeight;
    if (panelObject) panelObject->SetActive(false);
    return;
  }
  // The null test comes first because the last test reads `level`.
  if (level && DeviceInfo::IsNetworkAvailable() && SettingsManager::IsSynchronized() && level->HasFriendsForInvite()) {
    level->TryLoadRandomFriendForInvite();
    // The pick may leave no friend, and control then falls through to the same text as when
    // offline.
    if (const auto& friendToAsk = level->friendForInvite) {
      FriendName->SetText(friendToAsk->FirstName());
      if (Avatar) {
        Avatar->url = friendToAsk->AvatarUrl();
        Avatar->Load();
      }
      return;
    }
  }
  FriendName->SetText(LocaleManager::instance().GetItem("no-friends-panel-description"));
}
