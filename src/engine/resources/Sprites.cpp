/*
 * Keeps the sprites of the atlas indexes by name and makes the textures they are cut from. Adding
 * an index parses its JSON into one texture for each page, shared by that page's sprites, without
 * reading pixels; a page is read and decoded when its texture's load function runs. Each entry
 * remembers its source, by which a whole index is removed.
 */
#include "engine/resources/Sprites.h"

#include <mutex>

#include "base/Json.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Service.h"

namespace {

Vec2 Pair(const Json& numbers, std::size_t first) { return {numbers[first].AsFloat(), numbers[first + 1].AsFloat()}; }

// Pages may be loaded on several threads at once: reading a bundle and logging take turns, decoding does not.
std::mutex turns;

std::shared_ptr<const Texture> ReadPage(const Json& page, const Sprites::PageReader& read) {
  // Reader and file name are copied in, since the function outlives this call.
  const auto load = [read, file = page["file"].AsText()] {
    std::optional<std::string> bytes;
    {
      const std::lock_guard turn(turns);
      bytes = read(file);
    }
    // The first lock has ended by here; the handler takes the same mutex, which a thread cannot
    // lock twice. A page that fails to decode is logged and becomes a single pixel.
    try {
      return Image::Decode(bytes.value_or(""));
    } catch (const Error& error) {
      const std::lock_guard turn(turns);
      Log::Error("{}: {}", file, error.what());
      return Image(1, 1);
    }
  };
  return std::make_shared<Texture>(Texture{page["width"].AsInt(), page["height"].AsInt(), load, nullptr, true});
}

Sprites::Frame ReadFrame(const Json& sprite, const std::shared_ptr<const Texture>& page) {
  // The rect is a corner and an extent in page pixels: 256, 128, 128, 64 on a 1024 by 512 page
  // gives uv from (0.25, 0.25) to (0.375, 0.375).
  const Vec2 pageSize(page->width, page->height), corner = Pair(sprite["rect"], 0);
  return std::make_shared<SpriteFrame>(SpriteFrame{
      .name = sprite["name"].AsText(),
      .folder = sprite["folder"].AsText(),
      .texture = page,
      .uv = {corner / pageSize, (corner + Pair(sprite["rect"], 2)) / pageSize},
      .size = Pair(sprite["size"], 0),
      .pivot = Pair(sprite["pivot"], 0),
      .insetLow = Pair(sprite["insets"], 0),
      .insetHigh = Pair(sprite["insets"], 2),
  });
}

}  // namespace

std::shared_ptr<const SpriteFrame> SpriteFrame::Decode(std::string_view bytes) {
  const Image image = Image::Decode(bytes);
  // NOLINTNEXTLINE(performance-no-automatic-move): the pixels load again after the back end frees its copy
  auto texture = std::make_shared<Texture>(Texture{image.width, image.height, [image] { return image; }, nullptr});
  return std::make_shared<SpriteFrame>(SpriteFrame{.texture = std::move(texture), .size = {image.width, image.height}});
}

Sprites::Frame Sprites::Find(std::string_view name) {
  const auto& entries = Service<Sprites>().entries;
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  const auto entry = entries.find(name.substr(name.rfind('/') + 1));
  return entry == entries.end() ? nullptr : entry->second.frame;
}

std::vector<Sprites::Frame> Sprites::InFolder(std::string_view folder) {
  std::vector<Frame> frames;
  for (const auto& [name, entry] : Service<Sprites>().entries) {
    // The added slashes make whole folder names match: "MapAtlas" finds "Atlases/MapAtlas" but not
    // "Atlases/WorldMapAtlas".
    if (("/" + entry.frame->folder).ends_with(fmt::format("/{}", folder))) frames.push_back(entry.frame);
  }
  return frames;
}

void Sprites::AddIndex(std::string_view index, const void* source, const PageReader& read) {
  try {
    const Json pages = Json::Parse(index);
    for (const Json& page : pages.items()) {
      const auto texture = ReadPage(page, read);
      for (const Json& sprite : page["sprites"].items()) {
        const Frame frame = ReadFrame(sprite, texture);
        // A name already present keeps its first entry.
        entries.emplace(frame->name, Entry{frame, source});
      }
    }
  } catch (const Error& error) {
    // Takes back what was added before the error, so no index stays half loaded.
    RemoveIndex(source);
    throw Error("{}: {}", kIndexFile, error.what());
  }
}

void Sprites::RemoveIndex(const void* source) {
  std::erase_if(entries, [&](const auto& entry) { return entry.second.source == source; });
}

void Sprites::FreeIdlePages() {
  for (const auto& [name, entry] : entries) {
    // Sprites sharing a page reset it repeatedly, which changes nothing after the first time. The
    // texture itself stays, with its load function.
    if (!Contains(onScreen, entry.frame->texture.get())) entry.frame->texture->uploaded.reset();
  }
}
