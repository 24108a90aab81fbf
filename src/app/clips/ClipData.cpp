/*
 * Reads a set of timeline clips from JSON and links it for playback. The Members functions fill
 * plain lists, then Init walks from the set down to the placed objects and builds dictionaries and
 * pointers into those lists. The lists must therefore not grow, shrink or move once Init has run.
 */
#include "app/clips/ClipData.h"

#include <algorithm>

#include "base/Record.h"

void ColorTransform::Members(RecordIO& io) { io("colorAlphaPercent", colorAlphaPercent); }

void TweenData::Members(RecordIO& io) { io("type", type); }

void FrameObject::Members(RecordIO& io) {
  io("reference", reference)("name", name)("x", x)("y", y)("scaleX", scaleX)("scaleY", scaleY);
  io("anchorX", anchorX)("anchorY", anchorY)("visible", visible)("rotation", rotation)("colorTransform",
                                                                                       colorTransform);
}

void Frame::Members(RecordIO& io) {
  io("name", name)("index", index)("duration", duration)("objects", objects)("tween", tween);
}

void AnimLayer::Members(RecordIO& io) { io("name", name)("index", index)("frames", frames); }

void Library::Members(RecordIO& io) {
  io("name", name)("type", type)("totalFrames", totalFrames)("layers", layers)("atlas", atlas)("width", width)("height",
                                                                                                               height);
}

void QVSprite::Members(RecordIO& io) {
  io("name", name)("x", x)("y", y)("w", w)("h", h)("rotated", rotated)("trimmed", trimmed);
}

void Atlas::Members(RecordIO& io) { io("name", name)("textures", textures)("file", file); }

void AtlasData::Members(RecordIO& io) { io("atlases", atlases)("library", library); }

// If two objects of a keyframe share a reference, the dictionary keeps the later; the list still
// holds both.
void Frame::Init() {
  for (FrameObject& object : objects) {
    object.Init();
    objectsDict[object.reference] = &object;
  }
}

void AnimLayer::Init() {
  for (Frame& frame : frames) {
    framesDict[frame.index] = &frame;
    frame.Init();
    // Takes the first match in list order, so the list has to ascend for it to be the nearest.
    // With starts at 0, 5 and 9, the keyframe at 0 gets 5, and the one at 9 gets none.
    const auto next = std::ranges::find_if(frames, [&](const Frame& other) { return other.index > frame.index; });
    frame.next = next == frames.end() ? nullptr : &*next;
    // Keyframes with 3, 2 and 4 objects begin at 0, 3 and 5, and the layer ends with 9 places. The
    // total accumulates, so Init must run once per layer.
    frame.firstPlace = places;
    places += static_cast<int>(frame.objects.size());
  }
}

void Library::Init() {
  for (AnimLayer& layer : layers) layer.Init();
}

void AtlasData::Init() {
  for (Library& entry : library) {
    libraryDict[entry.name] = &entry;
    entry.Init();
  }
  // Needs a second pass, because an object may refer to an entry that comes later in the list.
  for (Library& entry : library) {
    for (AnimLayer& layer : entry.layers) {
      for (Frame& frame : layer.frames) {
        for (FrameObject& object : frame.objects) {
          const auto found = libraryDict.find(object.reference);
          object.entry = found == libraryDict.end() ? nullptr : found->second;
          object.set = this;
        }
      }
    }
  }
}

MovieClipControllerData::MovieClipControllerData(std::string_view data)
    : atlasData(FromJson<AtlasData>(Json::Parse(data))) {
  // Runs on the member in its final position, since the objects store the address of the set.
  atlasData.Init();
}

// The result points into this object and is valid as long as it lives. Of two atlases with one
// name, the first is found.
const Atlas* MovieClipControllerData::GetAtlas(std::string_view atlasName) const {
  const auto atlas = std::ranges::find(atlasData.atlases, atlasName, &Atlas::name);
  return atlas == atlasData.atlases.end() ? nullptr : &*atlas;
}

// Fills three parallel lists, one position per sprite; an unknown atlas leaves them empty.
AtlasSettings MovieClipControllerData::GetAtlasSettings(std::string_view atlasName) const {
  AtlasSettings settings;
  const Atlas* atlas = GetAtlas(atlasName);
  if (!atlas) return settings;
  for (const QVSprite& sprite : atlas->textures) {
    settings.names.push_back(sprite.name);
    // Converts a corner and a size into two corners: x 10, y 20, w 30, h 40 becomes (10, 20) to
    // (40, 60).
    settings.regions.push_back({{sprite.x, sprite.y}, {sprite.x + sprite.w, sprite.y + sprite.h}});
    settings.anchors.emplace_back(0);
  }
  return settings;
}
