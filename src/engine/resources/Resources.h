#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Bundle;

// The files that the game reads by path: those packaged with it, then those of any mounted bundle.
// A path cannot leave the resource root.
class Resources {
public:
  explicit Resources(std::filesystem::path packagedFolder) : root(std::move(packagedFolder)) {}

  bool Has(std::string_view path) const;
  std::optional<std::string> TryRead(std::string_view path) const;
  std::string Read(std::string_view path) const;
  // Where a packaged resource lies on the disk.
  std::filesystem::path FileOf(std::string_view path) const;

  // Makes a bundle's templates, clips and sprites available like the packaged ones. Throws if they are damaged.
  void Mount(const std::shared_ptr<const Bundle>& bundle);
  void Unmount(const std::shared_ptr<const Bundle>& bundle);

private:
  std::filesystem::path root;
  std::vector<std::shared_ptr<const Bundle>> mounted;
};
