#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <atomic>
#include <future>
#include <thread>

#include "base/Digest.h"
#include "base/Error.h"
#include "base/Text.h"
#include "engine/resources/Sprites.h"
#include "pack/Drawing.h"
#include "pack/Pack.h"

namespace {

// Change this when the baker would make something else of the same drawings.
constexpr std::string_view kBakerVersion = "2";
constexpr int kPageSide = 2048, kPadding = 2;
constexpr float kOwnPageAbove = 512;

// A sprite's pixels, before they have a place.
struct Piece {
  std::vector<std::string> names;
  std::string folder;
  Image image;
  Vec2 size, pivot;           // In units; the pivot from the top left.
  std::vector<float> insets;  // Left, top, right, bottom.
  // Where the image lies in the frame that it was baked on, in pixels from the top left: clear margins are cut.
  glm::ivec2 frame{0}, offset{0};
};

// The drawings that share pages: those of one atlas (by default their folder), or one large one.
struct Sheet {
  std::string name;
  std::vector<const Drawing*> drawings;
  std::string key;
};

template <class Item, class Work>
void InParallel(const std::vector<Item>& items, Work work) {
  std::atomic_size_t next = 0;
  std::vector<std::future<void>> workers;
  for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency(), 1u); ++i) {
    workers.push_back(std::async(std::launch::async, [&] {
      for (std::size_t index = next++; index < items.size(); index = next++) work(items[index]);
    }));
  }
  for (auto& worker : workers) worker.get();
}

float ScaleOf(const Drawing& drawing) {
  const auto given = drawing.Numbers("data-scale", 1);
  return given.empty() ? 2 : given[0];
}

// Gives clear pixels the colour of their neighbours, so that filtering draws no dark fringe.
void Bleed(Image& image) {
  const Image source = image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (source.At(x, y).a > 0) continue;
      Pixel strongest;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row) {
        for (int col = std::max(x - 1, 0); col <= std::min(x + 1, image.width - 1); ++col) {
          if (source.At(col, row).a > strongest.a) strongest = source.At(col, row);
        }
      }
      image.At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

// One wedge around the picture's centre, cropped.
Piece Shard(const Piece& whole, int index, int count) {
  const Vec2 center = Vec2(whole.image.width, whole.image.height) / 2.f;
  const auto inWedge = [&](int x, int y) {
    const float turn =
        std::atan2(static_cast<float>(y) + 0.5f - center.y, static_cast<float>(x) + 0.5f - center.x) / (2 * kPi);
    return static_cast<int>((turn + 1.04f) * static_cast<float>(count)) % count == index;
  };
  glm::ivec2 first(center), last(center);
  for (int y = 0; y < whole.image.height; ++y) {
    for (int x = 0; x < whole.image.width; ++x) {
      if (inWedge(x, y)) std::tie(first, last) = std::pair(glm::min(first, {x, y}), glm::max(last, {x, y}));
    }
  }
  const float unit = whole.size.x / static_cast<float>(whole.image.width);
  Piece shard{.folder = whole.folder,
              .image = Image(last.x - first.x + 1, last.y - first.y + 1),
              .size = Vec2(last - first + 1) * unit,
              .pivot = whole.pivot - Vec2(first) * unit,
              .insets = whole.insets};
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      Pixel& pixel = shard.image.At(x - first.x, y - first.y) = whole.image.At(x, y);
      if (!inWedge(x, y)) pixel.a = 0;
    }
  }
  for (const std::string& name : whole.names) shard.names.push_back(fmt::format("{}_parts_{}", name, index + 1));
  return shard;
}

// Cuts away the clear margins of a piece that is not sliced, but for one clear pixel, so that filtering fades its
// edges as it did. The index keeps where the rest lay in the frame, so the sprite is drawn where it was.
void Trim(Piece& piece) {
  const Image& image = piece.image;
  piece.frame = {image.width, image.height};
  if (std::ranges::any_of(piece.insets, [](float inset) { return inset != 0; })) return;
  glm::ivec2 first = piece.frame, last(-1);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y).a > 0) std::tie(first, last) = std::pair(glm::min(first, {x, y}), glm::max(last, {x, y}));
    }
  }
  if (last.x < 0) return;  // Nothing shows, and a single clear pixel would save nothing worth having.
  first = glm::max(first - 1, glm::ivec2(0));
  last = glm::min(last + 1, piece.frame - 1);
  if (first == glm::ivec2(0) && last == piece.frame - 1) return;
  Image kept(last.x - first.x + 1, last.y - first.y + 1);
  for (int y = 0; y < kept.height; ++y) {
    std::copy_n(&image.At(first.x, first.y + y), kept.width, &kept.At(0, y));
  }
  piece.image = std::move(kept);
  piece.offset = first;
}

void AddPieces(const Drawing& drawing, const std::string& folder, Image image, std::vector<Piece>& pieces) {
  const auto pivot = drawing.Numbers("data-pivot", 2), shards = drawing.Numbers("data-shards", 1);
  Piece whole{drawing.aliases(),
              folder,
              std::move(image),
              drawing.size,
              pivot.empty() ? drawing.size / 2.f : Vec2(pivot[0], pivot[1]),
              drawing.Numbers("data-slice", 4)};
  whole.names.push_back(drawing.name);
  whole.insets.resize(4);
  const int count = shards.empty() ? 0 : static_cast<int>(shards[0]);
  const std::size_t firstNew = pieces.size();
  for (int i = 0; i < count; ++i) pieces.push_back(Shard(whole, i, count));
  pieces.push_back(std::move(whole));
  for (std::size_t i = firstNew; i < pieces.size(); ++i) Trim(pieces[i]);
}

// Copies a piece onto its page with its edges drawn out into the padding, and lists it under each of its names.
void Place(const Piece& piece, const stbrp_rect& slot, Image& page, Json& sprites) {
  const Image& image = piece.image;
  for (int y = 0; y < slot.h; ++y) {
    for (int x = 0; x < slot.w; ++x) {
      page.At(slot.x + x, slot.y + y) =
          image.At(std::clamp(x - kPadding, 0, image.width - 1), std::clamp(y - kPadding, 0, image.height - 1));
    }
  }
  // The part of the frame that the pixels cover, in fractions from the bottom left, as the pivot is.
  const glm::dvec2 frame(piece.frame), low(piece.offset), high = low + glm::dvec2(image.width, image.height);
  const Json drawn = Json::Array({low.x / frame.x, 1 - high.y / frame.y, high.x / frame.x, 1 - low.y / frame.y});
  for (const std::string& name : piece.names) {
    Json sprite =
        Json::Object({{"name", name},
                      {"folder", piece.folder},
                      {"rect", Json::Array({slot.x + kPadding, slot.y + kPadding, image.width, image.height})},
                      {"size", Json::Array({piece.size.x, piece.size.y})},
                      {"pivot", Json::Array({piece.pivot.x / piece.size.x, 1 - piece.pivot.y / piece.size.y})},
                      {"insets", Json::Array({piece.insets[0], piece.insets[3], piece.insets[2], piece.insets[1]})}});
    if (piece.frame != glm::ivec2(image.width, image.height)) sprite.Set("drawn", drawn);
    sprites.Push(std::move(sprite));
  }
}

// Packs what of the rects fits into a page of at most `room`, and answers the page's size. Of the ways tried that
// take as many as the first, the one with the least area is kept: a page costs its whole area whatever it holds.
glm::ivec2 PackPage(std::vector<stbrp_rect>& rects, glm::ivec2 room) {
  constexpr int kWidthStep = 8;
  const auto pack = [&](int width, int heuristic) {
    std::vector<stbrp_rect> slots = rects;
    stbrp_context packer;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, room.y, nodes.data(), width);
    stbrp_setup_heuristic(&packer, heuristic);
    stbrp_pack_rects(&packer, slots.data(), static_cast<int>(slots.size()));
    glm::ivec2 used(0);
    int packed = 0;
    for (const stbrp_rect& slot : slots) {
      if (!slot.was_packed) continue;
      used = glm::max(used, {slot.x + slot.w, slot.y + slot.h});
      ++packed;
    }
    return std::tuple(packed, used, std::move(slots));
  };
  const auto area = [](const glm::ivec2& size) { return static_cast<long>(size.x) * size.y; };
  auto best = pack(room.x, STBRP_HEURISTIC_Skyline_BL_sortHeight);
  const int widest = std::ranges::max(rects, {}, &stbrp_rect::w).w;
  for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
    for (int width = room.x; width >= widest; width -= kWidthStep) {
      auto tried = pack(width, heuristic);
      const int packed = std::get<0>(tried);
      if (packed < std::get<0>(best)) break;  // Narrower pages take fewer still.
      if (packed > std::get<0>(best) || area(std::get<1>(tried)) < area(std::get<1>(best))) best = std::move(tried);
    }
  }
  rects = std::move(std::get<2>(best));
  return std::get<1>(best);
}

// Writes the sheet's pages into the cache, and last the list of them.
void BakeSheet(const Sheet& sheet, const Files::Path& folder, const Files::Path& cache) {
  std::vector<Piece> pieces;
  for (const Drawing* drawing : sheet.drawings) {
    AddPieces(*drawing, drawing->file.parent_path().lexically_relative(folder).string(),
              Image::Decode(Files::Read(cache / (drawing->fingerprint + ".png"))), pieces);
  }
  std::vector<stbrp_rect> waiting;
  glm::ivec2 room(kPageSide);
  for (const Piece& piece : pieces) {
    const glm::ivec2 padded = glm::ivec2(piece.image.width, piece.image.height) + 2 * kPadding;
    waiting.push_back({.id = static_cast<int>(waiting.size()), .w = padded.x, .h = padded.y});
    room = glm::max(room, padded);
  }

  Json pages = Json::Array();
  while (!waiting.empty()) {
    const glm::ivec2 used = PackPage(waiting, room);
    Image page(used.x, used.y);
    Json sprites;
    for (const stbrp_rect& slot : waiting) {
      if (slot.was_packed) Place(pieces[slot.id], slot, page, sprites);
    }
    std::erase_if(waiting, [](const stbrp_rect& slot) { return slot.was_packed; });
    const std::string file = fmt::format("atlases/{}-{}.png", sheet.key, pages.size());
    Files::Write(cache / file, page.EncodePng());
    pages.Push(Json::Object({{"file", file}, {"width", used.x}, {"height", used.y}, {"sprites", sprites}}));
  }
  Files::Write(cache / (sheet.key + ".json"), pages.Compact());
}

std::vector<Drawing> ReadDrawings(const Files::Path& folder) {
  std::vector<Drawing> drawings;
  for (const Files::Path& file : Files::List(folder, ".svg")) {
    if (Text::Contains("/" + file.lexically_relative(folder).string(), "/_")) continue;
    const int colors = Text::Contains(file.filename().string(), "@") ? Drawing::kColors : 1;
    for (int color = 1; color <= colors; ++color) drawings.emplace_back(file, color);
  }
  return drawings;
}

// A drawing goes on the atlas of its folder, or on the one that its data-atlas names, which drawings of other folders
// may share: what one screen shows together then comes in few pages. A large drawing has pages of its own.
std::vector<Sheet> GroupIntoSheets(const std::vector<Drawing>& drawings, const Files::Path& folder) {
  std::map<std::string, Sheet> grouped;
  for (const Drawing& drawing : drawings) {
    const bool large = std::max(drawing.size.x, drawing.size.y) > kOwnPageAbove && drawing.size.y > kOwnPageAbove / 2;
    const std::string atlas = drawing.atlas().value_or(drawing.file.parent_path().lexically_relative(folder).string());
    Sheet& sheet = grouped[large ? "/" + drawing.file.lexically_relative(folder).string() : atlas];
    sheet.name = atlas;
    sheet.drawings.push_back(&drawing);
    sheet.key = Md5(fmt::format("{} {} {} {} {} {}", kBakerVersion, sheet.key, sheet.name,
                                drawing.file.parent_path().lexically_relative(folder).string(), drawing.name,
                                drawing.fingerprint));
  }
  std::vector<Sheet> sheets;
  sheets.reserve(grouped.size());
  for (auto& [path, sheet] : grouped) sheets.push_back(std::move(sheet));
  return sheets;
}

}  // namespace

Pack::Assets Pack::BakeArt(const Files::Path& folder, const Files::Path& cache) {
  const std::vector<Drawing> drawings = ReadDrawings(folder);
  const std::vector<Sheet> sheets = GroupIntoSheets(drawings, folder);
  InParallel(drawings, [&](const Drawing& drawing) {
    const Files::Path baked = cache / (drawing.fingerprint + ".png");
    if (exists(baked)) return;
    Image image = drawing.Render(ScaleOf(drawing));
    Bleed(image);
    Files::Write(baked, image.EncodePng());
  });
  InParallel(sheets, [&](const Sheet& sheet) {
    if (!exists(cache / (sheet.key + ".json"))) BakeSheet(sheet, folder, cache);
  });

  Assets assets;
  Json index = Json::Array();
  std::map<std::string, std::string> folderOf;
  for (const Sheet& sheet : sheets) {
    const Json pages = Files::ReadJson(cache / (sheet.key + ".json"));
    for (const Json& page : pages.items()) {
      for (const Json& sprite : page["sprites"].items()) {
        const auto [earlier, fresh] = folderOf.emplace(sprite["name"].AsText(), sprite["folder"].AsText());
        if (!fresh)
          throw Error("{}: the sprite name \"{}\" is taken in {}", (folder / sprite["folder"].AsText()).string(),
                      earlier->first, earlier->second);
      }
      assets[page["file"].AsText()] = Files::Read(cache / page["file"].AsText());
      index.Push(page);
    }
  }
  assets[Sprites::kIndexFile] = index.Compact();
  return assets;
}
