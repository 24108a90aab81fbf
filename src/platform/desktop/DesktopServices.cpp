/*
 * Serves the game with the machine's time, the user's browser and sound. Time is read afresh at
 * each call, and a web address is handed to a separate program. Sound goes one of two ways by the
 * file's size: to a mixer channel, or to the mixer's single music line. Voice numbers for both
 * come from one rising counter, so a number names either a channel's sound or a stream, and the
 * highest stream is the latest.
 */
#include "platform/desktop/DesktopServices.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>
#include <thread>

#include "base/Lists.h"
#include "base/Log.h"

namespace {

constexpr int kSampleRate = 44100, kBufferSamples = 1024, kChannels = 32;
constexpr std::uintmax_t kStreamAboveBytes = 200'000;

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME); }

template <class Source>
double SecondsOn() {
  return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

}  // namespace

double SystemClock::UtcSeconds() const { return SecondsOn<std::chrono::system_clock>(); }
double SystemClock::Uptime() const { return SecondsOn<std::chrono::steady_clock>(); }
std::uint32_t SystemClock::NextSeed() { return std::random_device()(); }

// Seconds to add to UTC for local time at that instant, daylight saving included: 3600 for a zone
// one hour ahead.
int SystemClock::UtcOffset(double utcSeconds) const {
  const auto instant = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  return localtime_r(&instant, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void SystemBrowser::Open(const std::string& url) {
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  if (!web || HttpRequest{url}.host().ends_with(Sandbox::kDomain)) {
    SandboxBrowser::Open(url);
    return;
  }
  // The address is one argument; no shell ever sees it.
  std::string program = "xdg-open", address = url;
  char* const arguments[] = {program.data(), address.data(), nullptr};
  if (pid_t child = 0; posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) {
    // An ended child stays in the process table until it is waited for. A thread does that, so the
    // game need not stand still.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  } else {
    Log::Warning("Cannot open a browser: xdg-open is missing");
  }
}

MixerSpeaker::MixerSpeaker() : channels(kChannels) {
  open =
      SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
  if (open) {
    Mix_AllocateChannels(kChannels);
  } else {
    Log::Warning("Playing without sound: {}", SDL_GetError());
  }
}

MixerSpeaker::~MixerSpeaker() {
  // Sounds and music must be freed while the mixer is still open, so they go first.
  streams.clear();
  sounds.clear();
  if (open) Mix_CloseAudio();
  Mix_Quit();
}

Speaker::Voice MixerSpeaker::Play(const std::filesystem::path& file, float volume, bool loop) {
  std::error_code missing;
  const std::uintmax_t bytes = file_size(file, missing);
  if (!open || missing) return 0;
  if (bytes > kStreamAboveBytes) {
    streams[++last] = {{Mix_LoadMUS(file.c_str()), Mix_FreeMusic}, volume, loop};
    PlayLatestStream();
    return last;
  }
  auto& sound = sounds[file];
  if (!sound) sound = {Mix_LoadWAV(file.c_str()), Mix_FreeChunk};
  const int channel = Mix_GroupAvailable(-1);
  if (!sound || channel < 0) return 0;
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, sound.get(), loop ? -1 : 0);
  return channels[channel] = ++last;
}

void MixerSpeaker::PlayLatestStream() {
  if (streams.empty()) return;
  const Stream& latest = streams.rbegin()->second;
  Mix_VolumeMusic(MixerVolume(latest.volume));
  Mix_PlayMusic(latest.music.get(), latest.loop ? -1 : 1);
}

// Unused channels hold 0, so voice 0 would match one if it were looked up. Once a channel is given
// to a new voice, the old number is no longer found and cannot touch the new sound.
int MixerSpeaker::ChannelOf(Voice voice) const { return voice == 0 ? -1 : IndexOf(channels, voice); }

void MixerSpeaker::SetVolume(Voice voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
  if (!streams.contains(voice)) return;
  streams[voice].volume = volume;
  // With streams 4 and 7, a new volume for 4 is only stored, and the music line keeps that of 7.
  Mix_VolumeMusic(MixerVolume(streams.rbegin()->second.volume));
}

void MixerSpeaker::Stop(Voice voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
  // Asked before the erasure changes which stream is the latest. With streams 4 and 7, stopping 7
  // starts 4 again from its beginning, while stopping 4 leaves 7 playing.
  const bool wasHeard = !streams.empty() && streams.rbegin()->first == voice;
  streams.erase(voice);
  if (wasHeard) PlayLatestStream();
}

bool MixerSpeaker::IsPlaying(Voice voice) const {
  if (const int channel = ChannelOf(voice); channel >= 0) return Mix_Playing(channel) != 0;
  return streams.contains(voice) && (streams.at(voice).loop || Mix_PlayingMusic() != 0);
}

void MixerSpeaker::SetPaused(bool paused) {
  if (!open) return;
  paused ? Mix_Pause(-1) : Mix_Resume(-1);
  paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}
