#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// Named assets that travel as one zip file.
class Bundle {
public:
  using Assets = std::map<std::string, std::string, std::less<>>;

  Bundle() = default;
  explicit Bundle(Assets contents) : assets(std::move(contents)) {}

  // Unpacks and verifies every asset. Throws an Error that mentions `origin` if the bytes are no sound bundle.
  static Bundle Open(std::string_view bytes, std::string_view origin);
  // The same assets always give the same bytes.
  std::string Pack() const;

  bool Has(std::string_view name) const { return assets.contains(name); }
  std::optional<std::string> Read(std::string_view name) const;

  Assets assets;
};
