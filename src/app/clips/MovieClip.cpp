/*
 * Advances clips through their frames and keeps their live layers in step with the data. Each
 * physics step picks the next frame number, and GotoFrame passes it to the layers, creating those
 * that do not exist yet. Play, Stop and Pause also reach down into nested clips, which otherwise
 * count their own frames. The root adds the drawing order of the whole tree.
 */
#include "app/clips/MovieClip.h"

#include <algorithm>

#include "engine/Time.h"

// Back at -1, a playing clip restarts at frame 0 on its next advance.
void MovieClip::OnEnable() {
  _currentFrame = -1;
  for (MovieClipLayer& layer : layers) {
    for (LayerObject& object : layer.objects) object.Refresh();
  }
}

void MovieClip::OnFirstFrame() {
  if (data->type == Library::TYPE_CLIP) lastFrame = std::max(lastFrame, data->totalFrames - 1);
  // A frame chosen before the first one runs is kept.
  if (_currentFrame == -1) GotoFrame(0);
}

void MovieClip::OnPhysicsStep() {
  // Steps are counted globally, so the clips of one tree advance together: with stepsPerFrame at
  // 3, on the steps divisible by 3.
  if (!_isPlaying || Time::frame() % root->stepsPerFrame != 0) return;
  if (_currentFrame < (playCircle ? toFrame : lastFrame)) {
    GotoFrame(_currentFrame + 1);
  } else if (playCircle) {
    GotoFrame(fromFrame);
    Complete();
  } else if (onCompleteCallback) {
    // The frame does not change here. A clip of 3 frames with a callback shows 0, 1, 2, then runs
    // the callback while still on 2, and wraps to 0 at the next advance.
    Complete();
  } else {
    GotoFrame(0);
  }
}

// The slot is cleared after the call, so a callback that the callback stores is lost.
void MovieClip::Complete() {
  Guarded([this] { Call(onCompleteCallback); });
  onCompleteCallback = nullptr;
}

void MovieClip::Play() {
  _isPlaying = true;
  playCircle = false;
  GotoFrame(_currentFrame);
  ForNestedClips(&MovieClip::Play);
}

void MovieClip::Play(Action onComplete) {
  onCompleteCallback = std::move(onComplete);
  Play();
}

void MovieClip::Play(const std::string& from, const std::string& to, Action onComplete) {
  onCompleteCallback = std::move(onComplete);
  fromFrame = GetFrameIndexByLabel(from);
  // The end label is excluded: from 5 to a label at 9 loops over 5 to 8. Without an end label, 12
  // frames give 11.
  toFrame = (to.empty() ? data->totalFrames : GetFrameIndexByLabel(to)) - 1;
  GotoAndPlay(fromFrame);
  // Has to come after GotoAndPlay, which goes through Play and clears the flag.
  playCircle = true;
}

void MovieClip::Stop() {
  _isPlaying = false;
  GotoFrame(0);
  ForNestedClips(&MovieClip::Stop);
}

void MovieClip::Pause() {
  _isPlaying = false;
  ForNestedClips(&MovieClip::Pause);
}

void MovieClip::GotoAndPlay(int frameIndex) {
  Pause();
  // Set without drawing, because Play shows the current frame itself.
  _currentFrame = frameIndex;
  Play();
}

void MovieClip::GotoAndStop(int frameIndex) {
  Pause();
  GotoFrame(frameIndex);
}

void MovieClip::GotoAndStop(const std::string& frameLabel) {
  if (const int frameIndex = GetFrameIndexByLabel(frameLabel); frameIndex >= 0) GotoAndStop(frameIndex);
}

void MovieClip::GotoFrame(int frameIndex) {
  _currentFrame = frameIndex;
  // Once every layer of the data has its live layer, in the same order, the search by name would find each in turn.
  const std::vector<AnimLayer>& wanted = data->layers;
  // Compares addresses, not names, so it is cheap enough for each frame.
  if (layers.size() == wanted.size() && std::ranges::equal(
                                            layers, wanted, {}, [](const MovieClipLayer& live) { return &live.data; },
                                            [](const AnimLayer& layerData) { return &layerData; })) {
    for (std::size_t i = 0; i < wanted.size(); ++i) layers[i].GotoFrame(frameIndex);
    return;
  }
  for (const AnimLayer& layerData : data->layers) {
    // Layers that share a name share one live layer; the counts then differ and this slower path
    // stays in use.
    MovieClipLayer* layer = FindLayerByName(layerData.name);
    (layer ? *layer : layers.emplace_back(layerData, *this)).GotoFrame(frameIndex);
  }
}

// Returns the frame at which the labelled keyframe starts, not its position in the list.
int MovieClip::GetFrameIndexByLabel(const std::string& label) const {
  if (data->layers.empty()) return -1;
  const std::vector<Frame>& frames = data->layers.front().frames;
  const auto labelled = std::ranges::find(frames, label, &Frame::name);
  return labelled == frames.end() ? -1 : labelled->index;
}

MovieClipLayer* MovieClip::FindLayerByName(std::string_view name) {
  const auto layer = std::ranges::find_if(layers, [&](const MovieClipLayer& live) { return live.data.name == name; });
  return layer == layers.end() ? nullptr : &*layer;
}

void MovieClip::ForNestedClips(void (MovieClip::*operation)()) {
  for (MovieClipLayer& layer : layers) {
    for (const LayerObject& object : layer.objects) {
      if (object.mc) (object.mc.get()->*operation)();
    }
  }
}

void MovieClipRoot::GotoFrame(int frameIndex) {
  MovieClip::GotoFrame(frameIndex);
  // Sorting follows the base call, so that images added by this frame are included. The flag is
  // cleared first, and frames without a request skip the walk.
  if (std::exchange(needSort, false)) SortByZ(*this, 0);
}

// Walks depth first with one running number and returns the next free one. An image, a nested clip
// with two images, and another image get z 0, -1, -2 and -3; the nested clip itself takes no
// number.
int MovieClipRoot::SortByZ(MovieClip& mc, int z) {
  for (MovieClipLayer& layer : mc.layers) {
    for (const LayerObject& object : layer.objects) {
      if (object.mc) {
        z = SortByZ(*object.mc, z);
      } else if (object.go) {
        object.go->position.z = static_cast<float>(-z++);
      }
    }
  }
  return z;
}
