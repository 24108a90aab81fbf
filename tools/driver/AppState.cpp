/*
 * Adds a "busy" member to the driver's state, true while the scene's veil or the loading overlay
 * is up.
 */
#include "app/scenes/SceneManager.h"
#include "driver/Driver.h"
#include "ui/windows/WindowsManager.h"

namespace {

const Driver::StateMember kBusy{"busy", [](Driver&) -> Json {
                                  // A manager that does not exist yet counts as not busy.
                                  const bool veiled = SceneManager::instance && SceneManager::instance->splash;
                                  return veiled || (WindowsManager::instance && WindowsManager::instance->loading);
                                }};

}  // namespace
