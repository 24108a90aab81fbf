#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Math.h"

class RecordIO;
struct AtlasData;
struct Library;

// Timeline clips as plain data; the member names are the keys of the JSON form. Positions are in the authoring
// space, where y points down and rotation is clockwise. Lists run from back to front.

struct ColorTransform {
  void Members(RecordIO& io);

  float colorAlphaPercent = 100;
};

struct TweenData {
  void Members(RecordIO& io);

  // Only the empty text means no tween; an absent type tweens.
  std::string type = "motion";
};

// One placed object of a keyframe.
struct FrameObject {
  void Members(RecordIO& io);
  void Init() { key = name + "_" + reference; }

  std::string reference, name;
  float x = 0, y = 0, scaleX = 1, scaleY = 1, anchorX = 0, anchorY = 0, rotation = 0;
  bool visible = true;  // Carried along, not applied.
  ColorTransform colorTransform;
  std::string key;  // Identifies the object across the keyframes of its layer.
  // What the reference names in the set that holds the object, found once the set is indexed: none if it is missing.
  const Library* entry = nullptr;
  const AtlasData* set = nullptr;
};

// A keyframe.
struct Frame {
  void Members(RecordIO& io);
  void Init();

  std::string name;  // The frame label.
  int index = 0, duration = 1;
  std::vector<FrameObject> objects;
  std::map<std::string, const FrameObject*> objectsDict;  // By reference.
  TweenData tween;
  // The first keyframe of the layer's list that starts later, if any; and where its objects' places begin in a
  // numbering of every object of the layer's keyframes.
  const Frame* next = nullptr;
  int firstPlace = 0;
};

struct AnimLayer {
  void Members(RecordIO& io);
  void Init();

  std::string name;
  int index = 0;
  std::vector<Frame> frames;
  std::map<int, const Frame*> framesDict;  // By the frame at which they start.
  int places = 0;                          // The objects of all its keyframes.
};

// A clip or an image.
struct Library {
  static constexpr const char* TYPE_CLIP = "clip";
  static constexpr const char* TYPE_IMAGE = "image";

  void Members(RecordIO& io);
  void Init();

  std::string name, type;
  int totalFrames = 1;
  std::vector<AnimLayer> layers;
  std::string atlas;            // The sprite collection of an image, whose sprite has the entry's name.
  float width = 0, height = 0;  // Of a clip that serves as a movie.
};

struct QVSprite {
  void Members(RecordIO& io);

  std::string name;
  float x = 0, y = 0, w = 0, h = 0;
  bool rotated = false, trimmed = false;
};

struct Atlas {
  void Members(RecordIO& io);

  std::string name, file;
  std::vector<QVSprite> textures;
};

struct AtlasData {
  void Members(RecordIO& io);
  // Builds the indexes, which point into the lists.
  void Init();

  std::vector<Atlas> atlases;
  std::vector<Library> library;
  std::map<std::string, const Library*> libraryDict;  // Of two entries with one name, the later.
};

struct AtlasSettings {
  std::vector<std::string> names;
  std::vector<Rect> regions;
  std::vector<Vec2> anchors;
};

// One set of clips, indexed and ready to play.
class MovieClipControllerData {
public:
  explicit MovieClipControllerData(std::string_view data);
  MovieClipControllerData(const MovieClipControllerData&) = delete;
  MovieClipControllerData& operator=(const MovieClipControllerData&) = delete;

  const Atlas* GetAtlas(std::string_view atlasName) const;
  AtlasSettings GetAtlasSettings(std::string_view atlasName) const;

  AtlasData atlasData;
};
