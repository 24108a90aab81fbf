#pragma once

#include <functional>

#include "engine/templates/Templates.h"
#include "social/friends/FriendData.h"
#include "ui/windows/OutcomeWindowController.h"

class Button;
class DownloadTexture;
class Label;
class ScrollView;

// The game server proposes a friend who does not play yet; inviting them earns the weekly bonus.
class WeeklyInviteWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  void Load(Action callback) { inviteCallback = std::move(callback); }

protected:
  void OnFirstFrame() override;

private:
  void OnProposal(const std::string& reply);
  void OnInviteButtonClick();
  void OnBonus(const std::string& reply);

  Ref<DownloadTexture> friendAvatar;
  Ref<Label> friendName;
  Ref<Button> cancelButton, inviteButton;
  Action inviteCallback;  // Kept for whoever opened the window; the window itself never calls it.
  std::shared_ptr<BaseFriendData> proposed;
};

// Meant to bring back a friend who stopped playing. It asks the server for one and closes whatever it hears.
class ReturnFriendWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnFirstFrame() override;

private:
  Ref<Button> closeBtn, sendBtn;
};

// A prompt to invite friends, whose invite only reports an error.
class InviteWindowController : public OutcomeWindowController {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnFirstFrame() override;

private:
  Ref<Button> cancelButton, inviteButton;
};

// Picks a friend: all of them, those who play first, each with a gift button.
class FriendsWindowController : public WindowController {
public:
  using ClickCallback = std::function<void(const std::string& socialId, FriendsWindowController* window)>;

  void Fields(FieldList& fields) override;
  void Load(Action onClose, ClickCallback onClick);
  const ClickCallback& onClickCallback() const { return clickCallback; }

protected:
  void OnFirstFrame() override;
  void OnOpened() override;
  void OnClosed() override;

private:
  Prefab itemPrefab{"Social/FriendRow"};
  Ref<Button> closeBtn;
  Ref<ScrollView> infiniteList;
  Action onCloseCallback;
  ClickCallback clickCallback;
};

// A row of the friend picker: name, whether online, level, stars, portrait and a gift button.
class FriendController : public Component {
public:
  static constexpr char kGiftButtonTag[] = "FriendGiftButton";

  void Fields(FieldList& fields) override;
  // Only a friend with their progress can be shown.
  void Load(const std::shared_ptr<BaseFriendData>& data);

protected:
  void OnFirstFrame() override;

private:
  void onButtonClick();

  Ref<Label> nameLabel, levelLabel, starLabel, onlineLabel;
  Ref<DownloadTexture> avatarIcon;
  Ref<Button> giftButton;
  std::shared_ptr<FriendData> friendData;
};
