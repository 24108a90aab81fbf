/*
 * Checks the sets of clips under clips/ for names that lead nowhere: an image needs a sprite, and
 * what a frame places must be in the library of its own set. CheckSet throws at the first fault of
 * a set. CheckClips gathers these faults over all the sets and throws them as one message.
 */
#include <set>

#include "app/clips/ClipData.h"
#include "base/Error.h"
#include "engine/resources/Sprites.h"
#include "pack/Pack.h"

namespace {

// What would stop a clip in play: a picture or a clip that is not there, or two layers that share a name, which the
// player would merge into one.
void CheckSet(const MovieClipControllerData& set) {
  for (const Library& entry : set.atlasData.library) {
    const std::string place = fmt::format("\"{}\"", entry.name);
    if (entry.type == Library::TYPE_IMAGE && !Sprites::Find(entry.name))
      throw Error("{}: there is no sprite \"{}\"", place, entry.name);
    if (entry.type != Library::TYPE_IMAGE && entry.type != Library::TYPE_CLIP)
      throw Error("{}: \"{}\" is neither \"clip\" nor \"image\"", place, entry.type);
    // Layer names need to be unique within one entry only; another entry may use them again.
    std::set<std::string> layerNames;
    for (const AnimLayer& layer : entry.layers) {
      if (!layerNames.insert(layer.name).second) throw Error("{}: two layers are called \"{}\"", place, layer.name);
      for (const Frame& frame : layer.frames) {
        for (const FrameObject& object : frame.objects) {
          if (!set.atlasData.libraryDict.contains(object.reference)) {
            throw Error("{}, layer \"{}\", frame {}: there is no \"{}\"", place, layer.name, frame.index,
                        object.reference);
          }
        }
      }
    }
  }
}

}  // namespace

void Pack::CheckClips(const Assets& assets) {
  std::set<std::string> problems;
  for (const auto& [file, bytes] : assets) {
    if (!file.starts_with("clips/") || !file.ends_with(".json")) continue;
    // The set is parsed inside the try as well, so an Error from reading it is listed like the
    // others and the next set still gets its turn.
    try {
      CheckSet(MovieClipControllerData(bytes));
    } catch (const Error& error) {
      problems.insert(fmt::format("content/{}: {}", file, error.what()));
    }
  }
  if (!problems.empty()) throw Error("{}", fmt::join(problems, "\n"));
}
