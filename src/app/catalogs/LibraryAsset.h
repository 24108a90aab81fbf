#pragma once

#include <memory>
#include <vector>

class BaseLibrary;
class Controls;
class Json;

// Every catalog and the tuning record of one bundle, read and indexed but not yet in use.
struct LibraryAsset {
  // Throws if anything is missing or damaged.
  explicit LibraryAsset(const Json& json);

  // Puts all of it into use. It cannot fail.
  void Publish() const;

  std::vector<std::shared_ptr<BaseLibrary>> catalogs;
  std::shared_ptr<Controls> controls;
  std::shared_ptr<BaseLibrary> help;  // Carried, but never put into use.
  int version = 0;                    // The version in use is a setting, not this.
};
