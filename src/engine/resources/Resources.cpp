/*
 * Finds resources by path, first in the packaged folder and then in the mounted bundles, in the
 * order they were mounted. Mounting also hands a bundle's sprite index to Sprites under the
 * bundle's address. Unmounting uses that same address to take those sprites out again.
 */
#include "engine/resources/Resources.h"

#include <algorithm>

#include "base/Bundle.h"
#include "base/Files.h"
#include "base/Lists.h"
#include "base/Service.h"
#include "engine/resources/Sprites.h"
#include "engine/templates/Templates.h"

std::filesystem::path Resources::FileOf(std::string_view path) const { return Files::Inside(root, path); }

bool Resources::Has(std::string_view path) const {
  std::error_code absent;
  return is_regular_file(FileOf(path), absent) ||
         std::ranges::any_of(mounted, [&](const auto& bundle) { return bundle->Has(path); });
}

std::optional<std::string> Resources::TryRead(std::string_view path) const {
  std::optional<std::string> bytes = Files::TryRead(FileOf(path));
  for (auto bundle = mounted.begin(); !bytes && bundle != mounted.end(); ++bundle) bytes = (*bundle)->Read(path);
  return bytes;
}

std::string Resources::Read(std::string_view path) const {
  if (auto bytes = TryRead(path)) return *std::move(bytes);
  throw Error("There is no resource \"{}\"", path);
}

void Resources::Mount(const std::shared_ptr<const Bundle>& bundle) {
  if (Contains(mounted, bundle)) return;
  if (const auto index = bundle->Read(Sprites::kIndexFile)) {
    // The reader holds the bundle by shared pointer, so pages can still be loaded from it for as
    // long as a texture keeps the reader.
    Service<Sprites>().AddIndex(*index, bundle.get(), [bundle](const std::string& page) { return bundle->Read(page); });
  }
  // Comes last, so that a bundle whose index throws is not left mounted.
  mounted.push_back(bundle);
}

void Resources::Unmount(const std::shared_ptr<const Bundle>& bundle) {
  if (!RemoveFirst(mounted, bundle)) return;
  Service<Sprites>().RemoveIndex(bundle.get());
  Service<Templates>().ForgetUnavailable();
}
