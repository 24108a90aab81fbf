#pragma once

#include "app/audio/AudioManager.h"

// Windows and buttons also work where the game's services have not been started; there they are silent.
inline void PlayInterfaceSound(const std::string& name) {
  if (AudioManager::instance) AudioManager::instance->Play(name, false, nullptr);
}
