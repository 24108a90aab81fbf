// Turns content/ into what the game reads at run time, and fails on anything in it that would fail there.

#include <cstdio>

#include "base/Service.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/scene/World.h"
#include "engine/templates/Templates.h"
#include "engine/text/Fonts.h"
#include "pack/Drawing.h"
#include "pack/Pack.h"

// The SVG library keeps its caches to the end of the process.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitiser looks for this name.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using Files::Path;

constexpr float kAvatarScale = 1.5f;

// What the game and a downloadable bundle have in common.
Pack::Assets GatherResources(const Path& content, const Path& cache) {
  // Names are relative to the given folder, so a bundle laid out like content/ yields the same
  // names as the game itself.
  Pack::Assets assets = Pack::BakeArt(content / "art", cache);
  const std::pair<const char*, const char*> kCopied[] = {
      {"templates", ".xml"}, {"clips", ".json"}, {"tutorials", ".json"}, {"audio", ".ogg"}};
  for (const auto& [folder, ending] : kCopied) {
    for (const Path& file : Files::List(content / folder, ending)) {
      // JSON is parsed and written again without its spacing; the other kinds are copied byte for
      // byte.
      assets[file.lexically_relative(content)] =
          file.extension() == ".json" ? Files::ReadJson(file).Compact() : Files::Read(file);
    }
  }
  return assets;
}

// Objects that share a name are merged member by member, to any depth, while any other repeated
// value throws. So {"a": {"x": 1}} and {"a": {"y": 2}} combine, but a second "x" within "a" is an
// error that names the later file.
void MergeSettings(Json& settings, const Json& more, const Path& file) {
  for (const auto& [name, value] : more.members()) {
    if (!settings.Has(name)) {
      settings.Set(name, value);
    } else if (value.IsObject()) {
      MergeSettings(settings.Edit(name), value, file);
    } else {
      throw Error("{}: the setting \"{}\" is given twice", file.string(), name);
    }
  }
}

// Makes the folder hold exactly these files, touching only those that differ.
void Synchronize(const Path& folder, const Pack::Assets& assets) {
  for (const Path& file : Files::List(folder)) {
    if (!assets.contains(file.lexically_relative(folder).string())) remove(file);
  }
  for (const auto& [name, bytes] : assets) {
    // A file with the right bytes is not written again and so keeps its modification time.
    if (Files::TryRead(folder / name) != bytes) Files::Write(folder / name, bytes);
  }
}

// All assets are gathered in memory before the output folder is touched, so a failure while
// building them leaves that folder as it was. The checks follow the writing, because the resources
// they work with are opened on the output folder.
void PackContent(const Path& content, const Path& output, const Path& cache, std::span<char*> fonts) {
  Pack::Assets assets = GatherResources(content, cache);
  assets["styles.xml"] = Files::Read(content / "styles.xml");
  assets["icon.png"] = Drawing(content / "art/Textures/app_icon.svg", 1).Render(1).EncodePng();
  // Fonts are keyed by file name alone, without the folder they came from.
  for (const Path font : fonts) assets["fonts" / font.filename()] = Files::Read(font);

  Json settings = Json::Object();
  for (const Path& file : Files::List(content / "settings", ".json"))
    MergeSettings(settings, Files::ReadJson(file), file);
  assets["settings.json"] = settings.Indented();

  const Pack::Texts texts = Pack::ReadTexts(content / "texts");
  assets["Library_and.orvex3d"] = Pack::BuildLibrary(content, texts).Pack();

  // Each folder of bundles/ becomes a download that the sandbox's server offers.
  std::vector<std::shared_ptr<const Bundle>> downloads;
  std::error_code none;
  // Given an error code, the iterator of a folder that cannot be opened equals the end, so content
  // without bundles/ simply has no downloads.
  for (const Path folder : std::filesystem::directory_iterator(content / "bundles", none)) {
    // The bundle is kept as well as packed, because the checks below mount it from memory.
    const auto& bundle = downloads.emplace_back(std::make_shared<Bundle>(GatherResources(folder, cache)));
    assets[fmt::format("server/{}.orvex3d", folder.filename().string())] = bundle->Pack();
  }
  for (const Path& avatar : Files::List(content / "art/Avatars", ".svg")) {
    assets[fmt::format("server/avatars/{}.png", avatar.stem().string())] =
        Drawing(avatar, 1).Render(kAvatarScale).EncodePng();
  }
  Synchronize(output, assets);

  Services services;
  auto& resources = services.Provide<Resources>(output);
  services.Provide<Sprites>().AddIndex(assets[Sprites::kIndexFile], nullptr, nullptr);
  services.Provide<Fonts>();
  services.Provide<World>();
  services.Provide<Templates>();
  Pack::CheckTemplates(assets, texts);
  Pack::CheckClips(assets);
  for (const auto& bundle : downloads) {
    // Only one bundle is mounted at a time, so each is checked together with the game's own files
    // but without the help of another bundle.
    resources.Mount(bundle);
    Pack::CheckTemplates(bundle->assets, texts);
    Pack::CheckClips(bundle->assets);
    resources.Unmount(bundle);
  }
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 4) throw Error("usage: lindwood-pack CONTENT OUTPUT CACHE FONT...");
  // The fonts are all arguments from the fifth entry of argv on; with exactly three arguments the
  // span is empty.
  PackContent(argv[1], argv[2], argv[3], {argv + 4, argv + argc});
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
