#pragma once

#include <set>

#include "engine/resources/Sprites.h"
#include "engine/scene/Node.h"

class Button;
class WorldCamera;

class TemplateHelper {
public:
  // Throws if there is no such template.
  static Node& GetPrefab(std::string_view path);
  // Under a parent the copy has scale 1, and with `usetParentLayer` the parent's layer in place of its own.
  static Node& InstantiatePrefab(std::string_view path, Node* parent = nullptr, bool usetParentLayer = false);
  static Node& InstantiatePrefab(const Node& prefab, Node* parent = nullptr, bool usetParentLayer = false);
};

// A cache of sprites by name. The first sprite of a name stays.
class SpriteLibrary {
public:
  static void AddAtlas(const std::string& atlasPath);
  static void AddSprite(Sprites::Frame sprite);
  static void AddSprite(std::string_view spritePath) { AddSprite(Sprites::Find(spritePath)); }
  static Sprites::Frame TryGetSprite(const std::string& spriteName);
  static void ClearAll();

private:
  static inline std::map<std::string, Sprites::Frame> _sprites;
  static inline std::set<std::string> _addedAtlases;
};

// The conversions carry things between the board or map and the interface; z passes through unchanged.
class WuiHelper {
public:
  // Also greys the button's child "Label".
  static void setButtonEnabled(Button& button, bool enabled);

  static Vec3 WUIToSk2dWorldPoint(const WorldCamera& camera, Vec3 point);
  static Vec3 WUIToSk2dWorldPoint(Vec3 point);
  static Vec3 Sk2dWorldPointToScreenPoint(Vec3 point);
  static Vec3 ScreenPointToWuiWorldPoint(Vec3 point);
};

class SceneObjectHelper {
public:
  // Depth first, starting with the parent itself. At depth 0 a failed search throws.
  static Ref<Node> FindChild(Node& parent, std::string_view childName, int depth = 0);
};
