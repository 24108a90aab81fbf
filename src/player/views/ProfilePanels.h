#pragma once

#include "engine/scene/Node.h"

class DownloadTexture;
class Label;
class Sprite;

// The player's badge: the avatar, and the first name on a background that fits it.
class UserDataPanel : public Component {
public:
  void Fields(FieldList& fields) override;

  // Fetches the picture anew.
  void SetAvatar();
  void SetName();
  Task ResizeBackground();
  // Shows the account's network. It is up to the screen to ask for this.
  void SetIcon();

protected:
  void OnCreate() override;

private:
  Ref<Label> label;
  Ref<Sprite> icon, background;
  Ref<DownloadTexture> ava;
};

// The number of lives, as it was when the panel was last enabled.
class LifesPanelController : public Component {
public:
  // "3/5", whatever the maximum.
  static std::string LivesText();

  void Fields(FieldList& fields) override;

protected:
  void OnEnable() override;

private:
  Ref<Label> labelCount;
};
