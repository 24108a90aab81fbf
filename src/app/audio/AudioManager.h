#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

class AudioSource;

// Plays music and sounds by name, and keeps the player's two switches. One for the run.
class AudioManager : public Component {
public:
  static inline Ref<AudioManager> instance;

  // Empty if there is no such clip.
  static std::string GetAudioClip(const std::string& audioName);
  static std::string GetSoundFilePath(const std::string& audioName) { return "Sounds/" + audioName; }

  // Each answers the node that plays the clip and ends with its parent, or none if nothing is played.
  // Play starts a name at most once a frame; without a parent it needs no node, and the clip plays to its end.
  Ref<Node> Play(const std::string& audioName, bool isMusic = false, Node* parent = nullptr);
  Ref<Node> PlayLooped(const std::string& audioName, bool isMusic, Node* parent);
  Ref<Node> PlayDelayed(const std::string& audioName, bool isMusic, float delay, Node* parent);

  // Named music, which outlives scenes if it plays under this component's node. The first of a name stays.
  bool HasMusic(const std::string& musicName) const { return globalMusic.contains(musicName); }
  void AddMusic(const std::string& musicName, Node* musicObject) { globalMusic.emplace(musicName, musicObject); }
  void RemoveMusic(const std::string& musicName);
  // Ends the level's music, and starts the music of the title and the map unless it is playing already.
  void PlayMapMusic();

  bool GetMusicEnabled() const { return musicEnabled; }
  bool GetSoundEnabled() const { return soundEnabled; }
  void ToggleMusic();
  void ToggleSound();

protected:
  void OnCreate() override;
  void OnAfterFrame() override { soundsNames.clear(); }

private:
  AudioSource& MakeSource(const std::string& audioName, bool isMusic, Node* parent);

  std::vector<Ref<AudioSource>> music;
  std::vector<std::string> soundsNames;  // Played this frame.
  std::map<std::string, Ref<Node>> globalMusic;
  bool musicEnabled = true, soundEnabled = true;
};
