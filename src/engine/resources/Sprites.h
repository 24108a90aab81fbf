#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/Picture.h"

// One picture on an atlas page. Lengths are screen units.
struct SpriteFrame {
  // A frame of a PNG or JPEG, one unit to the pixel. Throws if the bytes are no picture.
  static std::shared_ptr<const SpriteFrame> Decode(std::string_view bytes);

  bool IsSliced() const { return insetLow != Vec2(0) || insetHigh != Vec2(0); }
  // The part of a box showing the whole sprite that its pixels cover: its clear margins are not on the page.
  Rect Drawn(const Rect& box) const { return {box.At(drawn.min), box.At(drawn.max)}; }

  std::string name, folder;
  std::shared_ptr<const Texture> texture;
  Rect uv{{0, 0}, {1, 1}};
  Vec2 size{0};
  Vec2 pivot{0.5f};                // Fractions of the size, from the bottom left.
  Vec2 insetLow{0}, insetHigh{0};  // The nine-slice borders: left and bottom, right and top.
  Rect drawn{{0, 0}, {1, 1}};      // Where `uv` lies in the sprite, in fractions of the size from the bottom left.
};

// Every sprite of the atlases, by name.
class Sprites {
public:
  using Frame = std::shared_ptr<const SpriteFrame>;
  using PageReader = std::function<std::optional<std::string>(const std::string& page)>;

  static constexpr const char* kIndexFile = "atlases/index.json";

  // Names are unique, so folders in front of one are ignored: "Textures/logo_eng" is "logo_eng". None if unknown.
  static Frame Find(std::string_view name);
  // The sprites of an art folder, such as "Atlases/MapAtlas", by name.
  static std::vector<Frame> InFolder(std::string_view folder);

  void AddIndex(std::string_view index, const void* source, const PageReader& read);
  void RemoveIndex(const void* source);
  // Lets go of the pixels of pages that are no longer on screen.
  void FreeIdlePages();

  // The pages of the latest picture, which the renderer keeps up to date.
  std::vector<const Texture*> onScreen;
  // Set when a scene is replaced: the old scene's pages go once the first picture without them is painted, before
  // the new scene's are loaded.
  bool freeAfterPaint = false;

private:
  struct Entry {
    Frame frame;
    const void* source;
  };
  std::map<std::string, Entry, std::less<>> entries;
};
