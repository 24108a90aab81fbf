#pragma once

#include "engine/scene/Node.h"

struct Xml;

// Flips the Sprite of its node through frames:
//
//   <SpriteAnimator><clip name="boom" frames="boom_1..8" fps="30" wrap="once" events="5"/></SpriteAnimator>
//
// `frames` lists sprites, where "a_1..8" is a run; `wrap` is once, loop or pingPong; `events` lists frames, from 0.
class SpriteAnimator : public Component {
public:
  void Fields(FieldList& fields) override;

  // Starts the first clip, or the named one, from a frame.
  void Play() { Play(""); }
  void Play(std::string_view clipName, int fromFrame = 0);
  void Stop() { playing = false; }
  bool IsPlaying() const { return playing; }
  bool IsPlaying(std::string_view clipName) const;
  float clipTime() const { return time; }

  bool playOnEnable = false;
  Event<> onCompleted;  // When a clip that plays once has shown its last frame for that frame's time.
  Event<int> onFrameEvent;

protected:
  void OnEnable() override;
  void OnFrame() override;

private:
  enum class Wrap { Once, Loop, PingPong };
  struct Clip {
    std::string name;
    std::vector<std::string> frames;
    std::vector<int> events;
    float fps = 30;
    Wrap wrap = Wrap::Once;
  };
  struct Clips : std::vector<Clip> {
    Clips(const Xml& element, const Node& holder);
  };

  void Show(int newStep);

  std::shared_ptr<const Clips> clips;
  const Clip* clip = nullptr;
  float time = 0;
  int step = 0;
  bool playing = false;
};
