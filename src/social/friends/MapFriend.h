#pragma once

#include "engine/scene/Component.h"

class BaseFriendData;
class DownloadSpriteFromTexture;

// A friend's picture beside their level on the map. The template is Social/MapFriend.
class MapFriend : public Component {
public:
  void Fields(FieldList& fields) override;
  void Load(const BaseFriendData& data);

private:
  Ref<DownloadSpriteFromTexture> avatar;
};
