#pragma once

#include "engine/scene/Component.h"
#include "platform/Speaker.h"

// Plays clips for as long as its node is active. A clip is a resource path such as "Sounds/click"; a missing one is
// silence.
class AudioSource : public Component {
public:
  static bool Exists(const std::string& clip);
  // Plays a clip to its end, whatever becomes of the scene.
  static void PlayDetached(const std::string& clip, float volume);

  void Fields(FieldList& fields) override;

  // Starts `clip` from its beginning.
  void Play();
  void PlayDelayed(float seconds);
  // Plays another clip alongside.
  void PlayOneShot(const std::string& otherClip, float volumeScale = 1);
  void Stop();
  bool IsPlaying() const;

  float volume() const { return level; }
  void SetVolume(float volume);
  bool mute() const { return muted; }
  void SetMute(bool mute);

  std::string clip;
  bool loop = false;

protected:
  void OnDisable() override { Stop(); }

private:
  struct Playing {
    Speaker::Voice voice;
    float volumeScale;
  };

  Speaker::Voice Start(const std::string& path, float volumeScale, bool looped);
  void ApplyVolume();

  std::vector<Playing> playing;
  Speaker::Voice ownVoice = 0;
  float level = 1;
  bool muted = false;
};
