#pragma once

#include <set>

#include "base/Bundle.h"
#include "base/Files.h"
#include "base/Json.h"

// The steps of the content build. Each throws an Error that names the file, and the line where there is one.
namespace Pack {

using Assets = Bundle::Assets;

inline constexpr std::array kLanguages = {"en", "ru", "de", "fr", "it", "pt"};

// Language -> key -> text.
using Texts = std::map<std::string, std::map<std::string, std::string>>;
Texts ReadTexts(const Files::Path& folder);

// The catalog bundle: "LibraryAsset", an object with a member for each file of catalogs/, and a
// "LocalizationLibrary_<language>" for each language.
Bundle BuildLibrary(const Files::Path& content, const Texts& texts);

// Bakes a folder of SVG files into atlas pages and their index. Only what the cache lacks is drawn.
Assets BakeArt(const Files::Path& folder, const Files::Path& cache);

// Builds every template of these assets against the mounted resources, and throws with all that is wrong.
void CheckTemplates(const Assets& assets, const Texts& texts);

// Reads every set of clips of these assets, and throws with all that would fail in play.
void CheckClips(const Assets& assets);

}  // namespace Pack
