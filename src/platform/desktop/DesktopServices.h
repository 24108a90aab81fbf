#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/Speaker.h"
#include "platform/sandbox/SandboxBrowser.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the sound library names it so.

class SystemClock : public Clock {
public:
  double UtcSeconds() const override;
  int UtcOffset(double utcSeconds) const override;
  double Uptime() const override;
  std::uint32_t NextSeed() override;
};

// Opens real web addresses in the user's browser; the sandbox's, and those of phone stores, are only noted.
class SystemBrowser : public SandboxBrowser {
public:
  using SandboxBrowser::SandboxBrowser;

  void Open(const std::string& url) override;
};

// Short sounds are decoded once and mixed. Long ones are streamed, and only the latest of those is heard.
class MixerSpeaker : public Speaker {
public:
  MixerSpeaker();
  ~MixerSpeaker() override;

  Voice Play(const std::filesystem::path& file, float volume, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;

  void SetPaused(bool paused);

private:
  struct Stream {
    std::shared_ptr<_Mix_Music> music;
    float volume;
    bool loop;
  };

  void PlayLatestStream();
  int ChannelOf(Voice voice) const;

  bool open = false;
  Voice last = 0;
  std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> sounds;
  std::vector<Voice> channels;
  std::map<Voice, Stream> streams;
};
