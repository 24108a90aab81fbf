#pragma once

#include <deque>

#include "app/clips/ClipData.h"
#include "engine/scene/Node.h"

class MovieClip;
class MovieClipLayer;
class Sprite;

// The motion of a layer's first object between two keyframes, both of which show something.
struct QVTween {
  QVTween(const Frame& start, const Frame& end);

  bool InTween(int frameIndex) const { return from->index < frameIndex && frameIndex < to->index; }
  // Its x and y are offsets from the start.
  FrameObject GetObjectOnFrame(int frameIndex) const;
  // Where turning about its registration point has carried the object's origin, y up.
  Vec2 TurnedOrigin(const FrameObject& placement) const;

  const Frame *from, *to;
  const FrameObject *fromObj, *toObj;
  float positionXLength = 0, positionYLength = 0;
};

// One object that a layer shows across keyframes: an image or a nested clip.
class LayerObject : public Object {
public:
  explicit LayerObject(MovieClipLayer& owner);

  void Update(const Frame& frame, const FrameObject& obj);
  void SetTransform(const FrameObject& placement);
  // Applies its opacity and the clip's sorting order again.
  void Refresh();
  bool IsShown() const { return go && go->IsActive(); }
  void SetShown(bool shown);

  MovieClipLayer& layer;
  Ref<Node> go;
  Ref<MovieClip> mc;
  Ref<Sprite> sprite;
  const FrameObject* frameObject = nullptr;
  int firstIndex = 0, lastIndex = 0;
  float alpha = 1;
  Ref<LayerObject> parent;

private:
  void CreateImage(const Library& entry);
  void CreateMovieClip(const Library& entry);

  int currentFrame = -1;
  std::string lastLibName;
};

class MovieClipLayer {
public:
  MovieClipLayer(const AnimLayer& layerData, MovieClip& clip) : data(layerData), parent(clip) {}

  void GotoFrame(int frameIndex);

  const AnimLayer& data;
  MovieClip& parent;
  std::deque<LayerObject> objects;
  std::optional<QVTween> tween;

private:
  void ShowTween(int frameIndex);
  void ShowKeyframe(const Frame& keyframe);

  std::map<std::string, LayerObject*> objectsDict;
  // The object that each place of the layer's keyframes shows, as objectsDict has it: an entry there never changes
  // once made.
  std::vector<LayerObject*> placed;
  int currentFrame = -1;
};
