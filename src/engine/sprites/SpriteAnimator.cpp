/*
 * Steps the Sprite beside it through the frames of a clip, in game time. Fields reads the clips
 * and Play picks one and shows its first frame; OnFrame then adds to `time` and moves `step` on
 * until it has caught up. `step` keeps counting past the end of a clip that repeats, and Show
 * folds it back into a frame.
 */
#include "engine/sprites/SpriteAnimator.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Lists.h"
#include "base/Text.h"
#include "engine/Time.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/TemplateReader.h"

REGISTER_COMPONENT(SpriteAnimator);

namespace {

// "a_08..10" stands for a_08, a_09 and a_10.
void AppendRun(const std::string& item, std::vector<std::string>& frames) {
  const auto dots = item.find("..");
  if (dots == item.npos) {
    frames.push_back(item);
    return;
  }
  // Finds where the digits before the dots begin; their count is the least width of each number,
  // so "b_9..11" gives b_9, b_10 and b_11.
  const auto stem = item.find_last_not_of("0123456789", dots - 1) + 1;
  const auto first = Text::Parse<int>(item.substr(stem, dots - stem)), last = Text::Parse<int>(item.substr(dots + 2));
  if (!first || !last) throw Error("\"{}\" is not a run of frames", item);
  for (int i = *first; i <= *last; ++i) frames.push_back(fmt::format("{}{:0{}}", item.substr(0, stem), i, dots - stem));
}

}  // namespace

SpriteAnimator::Clips::Clips(const Xml& element, const Node& holder) {
  // In the order of the enum Wrap, as the index found here is cast to it.
  static constexpr const char* kWrapNames[] = {"once", "loop", "pingPong"};
  for (const Xml& source : element.children) {
    source.Allow({"name", "frames", "fps", "wrap", "events"});
    Clip read;
    read.name = source.Get("name");
    try {
      for (const std::string& item : SplitList(source.Get("frames"))) AppendRun(item, read.frames);
      for (const std::string& frame : read.frames) Call(checkAsset, Asset::Sprite, frame);
      ParseField(source.Get("fps", "30"), read.fps, holder);
      ParseField(source.Get("events"), read.events, holder);
      read.wrap = static_cast<Wrap>(ParseChoice(source.Get("wrap", "once"), kWrapNames));
      // Play divides by the rate, and Show takes a remainder by a period that comes from the count
      // of frames.
      if (read.frames.empty() || read.fps <= 0) throw Error("a clip needs frames and a positive rate");
    } catch (const Error& error) {
      source.Fail(error.what());
    }
    push_back(std::move(read));
  }
  if (empty()) element.Fail("<SpriteAnimator> needs a <clip>");
}

void SpriteAnimator::Fields(FieldList& fields) { fields("playOnEnable", playOnEnable).Inner(clips); }

void SpriteAnimator::Play(std::string_view clipName, int fromFrame) {
  if (!clips) throw Error("\"{}\" has no clips", node().path());
  const auto named = clipName.empty() ? clips->begin() : std::ranges::find(*clips, clipName, &Clip::name);
  if (named == clips->end()) throw Error("\"{}\" has no clip \"{}\"", node().path(), clipName);
  clip = &*named;
  playing = true;
  const int first = std::clamp(fromFrame, 0, Count(clip->frames) - 1);
  // Sets the clock to match the frame: from frame 6 at 30 fps it starts at 0.2 s, and frame 7 is
  // due one thirtieth later.
  time = static_cast<float>(first) / clip->fps;
  Show(first);
}

// `clip` is null until the first Play, so `playing` is tested first.
bool SpriteAnimator::IsPlaying(std::string_view clipName) const { return playing && clip->name == clipName; }

void SpriteAnimator::OnEnable() {
  if (playOnEnable) Play();
}

void SpriteAnimator::OnFrame() {
  if (playing) time += Time::delta();
  // One step at a time, so that no event is skipped; a handler may stop or restart the clip.
  while (playing && IsActiveAndEnabled() && static_cast<float>(step + 1) <= (time + Time::kSlack) * clip->fps) {
    if (clip->wrap == Wrap::Once && step + 1 == Count(clip->frames)) {
      // Cleared before the event, so that a handler can start a clip and have it go on.
      playing = false;
      onCompleted();
    } else {
      Show(step + 1);
    }
  }
}

void SpriteAnimator::Show(int newStep) {
  step = newStep;
  // Going back leaves out both ends: 4 frames have a period of 6 and show 0 1 2 3 2 1, then 0
  // again. A single frame would give 0, hence the 1.
  const int count = Count(clip->frames), period = clip->wrap == Wrap::PingPong ? std::max(2 * count - 2, 1) : count;
  const int frame = step % period < count ? step % period : period - step % period;
  node().Get<Sprite>().SetSprite(clip->frames[frame]);
  // Comes last, as a handler may call Play and so change `clip` and `step`.
  if (Contains(clip->events, frame)) onFrameEvent(frame);
}
