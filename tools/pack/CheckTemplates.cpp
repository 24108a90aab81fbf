/*
 * Builds the templates among the assets while checkAsset is set to look up the names it is given,
 * as sprites, sounds, text keys, templates, clips or text styles. The first Error ends the work on
 * its own template alone. The messages are gathered, without duplicates, and thrown as one at the
 * end.
 */
#include "base/Service.h"
#include "base/Text.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/templates/TemplateReader.h"
#include "engine/templates/Templates.h"
#include "engine/text/Fonts.h"
#include "pack/Pack.h"

namespace {

void RequireAsset(Asset kind, const std::string& name, const Pack::Texts& texts) {
  const auto require = [&](bool exists, const char* what) {
    if (!exists) throw Error("there is no {} \"{}\"", what, name);
  };
  switch (kind) {
    case Asset::None: break;
    case Asset::Sprite: require(Sprites::Find(name) != nullptr, "sprite"); break;
    case Asset::Sound: require(AudioSource::Exists(name) || AudioSource::Exists("Sounds/" + name), "sound"); break;
    // Only the English texts are asked, and at() throws std::out_of_range if there are none.
    case Asset::TextKey: require(texts.at("en").contains(name), "text key"); break;
    case Asset::Template: require(Templates::Exists(name), "template"); break;
    case Asset::Clips: require(Service<Resources>().Has("clips/" + name + ".json"), "set of clips"); break;
    case Asset::TextStyle: Service<Fonts>().Style(name); break;
  }
}

}  // namespace

void Pack::CheckTemplates(const Assets& assets, const Texts& texts) {
  constexpr std::string_view kFolder = "templates/", kEnding = ".xml";
  std::set<std::string> problems;
  checkAsset = [&](Asset kind, const std::string& name) { RequireAsset(kind, name, texts); };
  for (const auto& [file, bytes] : assets) {
    if (!file.starts_with(kFolder) || !file.ends_with(kEnding)) continue;
    // A fragment, named with a leading "_", makes sense only where it is included, and is checked there.
    if (Files::Path(file).filename().string().starts_with('_')) continue;
    try {
      // Cuts off folder and ending: "templates/a/b.xml" has 17 characters, and less 10 and 4 that
      // leaves the 3 of "a/b".
      BuildTemplate(ExpandTemplate(file.substr(kFolder.size(), file.size() - kFolder.size() - kEnding.size())));
    } catch (const Error& error) {
      problems.insert(error.what());
    }
  }
  // The hook holds a reference to the texts of this call, so it is cleared before the throw below
  // as well as before a normal return.
  checkAsset = nullptr;
  if (!problems.empty()) throw Error("{}", fmt::join(problems, "\n"));
}
