#pragma once

#include <map>

#include "platform/Clock.h"
#include "platform/Speaker.h"
#include "platform/host/Host.h"

// A clock that moves only when it is told to.
class SteppedClock : public Clock {
public:
  SteppedClock(double utcSeconds, std::uint32_t firstSeed) : utc(utcSeconds), seed(firstSeed) {}

  double UtcSeconds() const override { return utc + Uptime(); }
  int UtcOffset(double) const override { return offset; }
  double Uptime() const override { return static_cast<double>(ticks) / 60; }
  std::uint32_t NextSeed() override { return seed++; }

  double utc;  // At tick 0.
  std::uint32_t seed;
  int offset = 0;
  long ticks = 0;
};

// Makes no sound, and remembers what it was asked for. Only a loop counts as still playing.
class SilentSpeaker : public Speaker {
public:
  Voice Play(const std::filesystem::path& file, float volume, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override { loops.erase(voice); }
  bool IsPlaying(Voice voice) const override { return loops.contains(voice); }

  struct Loop {
    std::string name;
    float volume;
  };
  std::map<Voice, Loop> loops;
  std::vector<std::string> heard;

private:
  Voice last = 0;
};

// The back end without a window.
class Headless {
  Services services;

public:
  explicit Headless(const Options& options);

  SteppedClock& clock;
  SilentSpeaker& speaker;
};
