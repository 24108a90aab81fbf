/*
 * Turns names into playing clips and applies the two switches, which are read from the settings at
 * creation and stored on every toggle. A sound that is switched off is not started at all, whereas
 * music under a parent starts muted, so that ToggleMusic can make it heard later.
 */
#include "app/audio/AudioManager.h"

#include "app/settings/SettingsManager.h"
#include "app/view/ViewHelpers.h"
#include "base/Lists.h"
#include "engine/audio/AudioSource.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(AudioManager);

namespace {

constexpr float kDetachedSoundVolume = 0.5f;
constexpr float kLastingSoundVolume = 0.9f;

bool ReadSwitch(SettingsManager::SETTINGS setting) { return SettingsManager::GetSettingValue(setting) == "1"; }
void StoreSwitch(SettingsManager::SETTINGS setting, bool on) {
  SettingsManager::SetSettingValue(setting, on ? "1" : "0");
}

}  // namespace

void AudioManager::OnCreate() {
  instance = this;
  musicEnabled = ReadSwitch(SettingsManager::SETTINGS::musicEnabled);
  soundEnabled = ReadSwitch(SettingsManager::SETTINGS::soundEnabled);
}

std::string AudioManager::GetAudioClip(const std::string& audioName) {
  const std::string path = GetSoundFilePath(audioName);
  return AudioSource::Exists(path) ? path : "";
}

Ref<Node> AudioManager::Play(const std::string& audioName, bool isMusic, Node* parent) {
  if ((!isMusic && !soundEnabled) || Contains(soundsNames, audioName)) return nullptr;
  // Music under a parent is not noted, so the limit of one start a frame holds for sounds and for
  // detached clips.
  if (!parent || !isMusic) soundsNames.push_back(audioName);
  if (!parent) {
    const float musicVolume = musicEnabled ? 1 : 0;
    // The volume of detached music is settled here: it has no entry in the music list, so a later
    // toggle does not reach it.
    AudioSource::PlayDetached(GetAudioClip(audioName), isMusic ? musicVolume : kDetachedSoundVolume);
    return nullptr;
  }
  AudioSource& source = MakeSource(audioName, isMusic, parent);
  source.Play();
  return source.node();
}

Ref<Node> AudioManager::PlayLooped(const std::string& audioName, bool isMusic, Node* parent) {
  if (!isMusic && !soundEnabled) return nullptr;
  AudioSource& source = MakeSource(audioName, isMusic, parent);
  if (!isMusic) source.SetVolume(kLastingSoundVolume);
  source.loop = true;
  source.Play();
  return source.node();
}

Ref<Node> AudioManager::PlayDelayed(const std::string& audioName, bool isMusic, float delay, Node* parent) {
  if (!isMusic && !soundEnabled) return nullptr;
  AudioSource& source = MakeSource(audioName, isMusic, parent);
  if (!isMusic) source.SetVolume(kLastingSoundVolume);
  source.PlayDelayed(delay);
  return source.node();
}

AudioSource& AudioManager::MakeSource(const std::string& audioName, bool isMusic, Node* parent) {
  auto& source = TemplateHelper::InstantiatePrefab("Sprites/Audio", parent, true).Get<AudioSource>();
  source.clip = GetAudioClip(audioName);
  if (isMusic) {
    music.emplace_back(source);
    source.SetMute(!musicEnabled);
  }
  return source;
}

void AudioManager::RemoveMusic(const std::string& musicName) {
  // An unknown name yields an empty handle, and nothing happens.
  if (const auto entry = globalMusic.extract(musicName)) Destroy(entry.mapped());
}

void AudioManager::PlayMapMusic() {
  RemoveMusic("level");
  // HasMusic is asked first because AddMusic would merely ignore a second "map", with another loop
  // already playing.
  if (!HasMusic("map")) AddMusic("map", PlayLooped("game_theme_1_1", true, &node()));
}

void AudioManager::ToggleMusic() {
  musicEnabled = !musicEnabled;
  // Sources that ended with their parents leave empty references, which must go before the loop
  // dereferences them.
  std::erase_if(music, [](const Ref<AudioSource>& source) { return !source; });
  for (const Ref<AudioSource>& source : music) source->SetMute(!musicEnabled);
  StoreSwitch(SettingsManager::SETTINGS::musicEnabled, musicEnabled);
}

void AudioManager::ToggleSound() {
  // Sounds already playing run on, as the switch is read only when one starts.
  soundEnabled = !soundEnabled;
  StoreSwitch(SettingsManager::SETTINGS::soundEnabled, soundEnabled);
}
