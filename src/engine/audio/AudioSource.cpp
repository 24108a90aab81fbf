/*
 * Plays a component's clips through the Speaker service and lists the voices it starts, so that
 * volume, mute and stop reach them all. Play replaces the component's own voice, while one-shots
 * sound beside it. PlayDetached bypasses the list, so no source can stop or adjust its sound.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "base/Service.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(AudioSource);

namespace {

std::string FileName(const std::string& clip) { return "audio/" + clip + ".ogg"; }

Speaker::Voice StartVoice(const std::string& clip, float volume, bool loop) {
  if (!AudioSource::Exists(clip)) return 0;
  return Service<Speaker>().Play(Service<Resources>().FileOf(FileName(clip)), volume, loop);
}

}  // namespace

bool AudioSource::Exists(const std::string& clip) { return Service<Resources>().Has(FileName(clip)); }

void AudioSource::PlayDetached(const std::string& clip, float volume) { StartVoice(clip, volume, false); }

void AudioSource::Fields(FieldList& fields) {
  fields("clip", clip, Asset::Sound)("loop", loop)("volume", level)("mute", muted);
}

void AudioSource::Play() {
  Service<Speaker>().Stop(ownVoice);
  ownVoice = Start(clip, 1, loop);
}

void AudioSource::PlayDelayed(float seconds) {
  After(seconds, [this] { Play(); });
}

void AudioSource::PlayOneShot(const std::string& otherClip, float volumeScale) { Start(otherClip, volumeScale, false); }

Speaker::Voice AudioSource::Start(const std::string& path, float volumeScale, bool looped) {
  if (!IsActiveAndEnabled()) return 0;
  // Finished voices are dropped here, when the next sound starts, which keeps the list from
  // growing with each one-shot.
  std::erase_if(playing, [](const Playing& sound) { return !Service<Speaker>().IsPlaying(sound.voice); });
  // A muted source still starts its voice, at volume 0, so unmuting midway makes it heard. The
  // scale is kept for ApplyVolume: level 0.5 with scale 0.8 plays at 0.4.
  return playing.emplace_back(StartVoice(path, muted ? 0 : level * volumeScale, looped), volumeScale).voice;
}

void AudioSource::Stop() {
  // Without this, a pending PlayDelayed could start the clip after the stop.
  CancelCalls();
  for (const Playing& sound : std::exchange(playing, {})) Service<Speaker>().Stop(sound.voice);
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(playing, [](const Playing& sound) { return Service<Speaker>().IsPlaying(sound.voice); });
}

void AudioSource::SetVolume(float volume) {
  level = volume;
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  muted = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  for (const Playing& sound : playing) Service<Speaker>().SetVolume(sound.voice, muted ? 0 : level * sound.volumeScale);
}
