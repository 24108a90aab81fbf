#pragma once

#include <string>

#include "engine/resources/Sprites.h"
#include "engine/scene/Node.h"

// Shows the picture at `url` in the Sprite of its node, or the default sprite if there is none to be had. The address
// "Null" means no picture. Of several loads the newest wins.
class PictureDownload : public Component {
public:
  static constexpr const char* kNoPicture = "Null";

  void Fields(FieldList& fields) override;

  std::string url;
  std::string defaultImage = "avatar_default";
  Sprites::Frame mTex;  // The downloaded picture.
  Ref<Node> loader;     // While there is one, a load replaces it with a spinner and removes that at its end.

protected:
  // Starts out with the address of the build's placeholder picture.
  void UsePlaceholder() { placeholder = true; }
  void OnCreate() override;
  void Start();
  // Follows a picture that has been downloaded and shown.
  virtual void OnShown() {}

private:
  Task Download();

  TaskHandle download;
  bool placeholder = false;
};

// An avatar. It loads whenever it is enabled, and when told to.
class DownloadTexture : public PictureDownload {
public:
  DownloadTexture() { UsePlaceholder(); }
  void Fields(FieldList& fields) override;

  // Does nothing on an inactive node.
  void Load() { Start(); }

  bool bReloadOnEnableEvent = true;  // Otherwise only the first enable loads.

protected:
  void OnEnable() override;

private:
  bool bOnEnableDone = false;
};

// An avatar of the top three. It loads whenever it is enabled.
class DownloadTexTop : public PictureDownload {
public:
  void Fields(FieldList& fields) override;
  void Load() { Start(); }

protected:
  void OnEnable() override { Load(); }
};

// A picture that loads once, at its first frame.
class DownloadSpriteFromTexture : public PictureDownload {
public:
  DownloadSpriteFromTexture() { UsePlaceholder(); }
  void Fields(FieldList& fields) override;

  Vec2 size{0};

protected:
  void OnFirstFrame() override { Start(); }
};

// The same in the world: the node is scaled until the picture covers `size`.
class SK2DDownloadTexture : public DownloadSpriteFromTexture {
protected:
  void OnShown() override;
};
