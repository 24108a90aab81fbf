#pragma once

#include <filesystem>

// Plays sound files. With no sound device, or with a file that cannot be read, a voice is simply silent.
class Speaker {
public:
  using Voice = int;  // 0 is none.

  virtual ~Speaker() = default;

  virtual Voice Play(const std::filesystem::path& file, float volume, bool loop) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
};
