#pragma once

#include <deque>

#include "app/clips/MovieClipLayer.h"

class MovieClipRoot;

// Plays one clip, a frame each physics step, as a tree of nodes. Nested clips advance on their own.
class MovieClip : public Component {
public:
  // Plays on to the last frame, runs the callback there, and then loops.
  void Play();
  void Play(Action onComplete);
  // Loops from one label to the frame before another, or to the end; the callback runs at the first wrap.
  void Play(const std::string& from, const std::string& to, Action onComplete);
  void Stop();
  void Pause();
  void GotoAndPlay(int frameIndex);
  void GotoAndStop(int frameIndex);
  void GotoAndStop(const std::string& frameLabel);
  virtual void GotoFrame(int frameIndex);

  // -1 until a frame has been shown, and again after every enabling.
  int currentFrame() const { return _currentFrame; }
  void SetCurrentFrame(int frameIndex) { GotoFrame(frameIndex); }
  bool isPlaying() const { return _isPlaying; }
  // Only the first layer carries labels. -1 for an unknown one.
  int GetFrameIndexByLabel(const std::string& label) const;
  MovieClipLayer* FindLayerByName(std::string_view name);

  const Library* data = nullptr;
  std::deque<MovieClipLayer> layers;
  std::string reference;
  int sortingOrder = 0;
  Layer layerName = Layer::Default;
  Ref<MovieClipRoot> root;
  Ref<LayerObject> parentObj;

protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

private:
  void ForNestedClips(void (MovieClip::*operation)());
  void Complete();

  int lastFrame = 0, _currentFrame = -1;
  bool _isPlaying = true;
  Action onCompleteCallback;
  bool playCircle = false;
  int fromFrame = 0, toFrame = 0;
};

// The top of a tree of clips. It keeps their data alive and their images in order.
class MovieClipRoot : public MovieClip {
public:
  void GotoFrame(int frameIndex) override;

  const std::map<std::string, const Library*>& libraryDict() const { return set->atlasData.libraryDict; }

  std::shared_ptr<const MovieClipControllerData> set;
  bool needSort = false;
  int stepsPerFrame = 1;  // More slows the whole tree down.

private:
  static int SortByZ(MovieClip& mc, int z);
};
