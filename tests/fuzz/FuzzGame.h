#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "driver/Driver.h"

// The whole game, headless, started once for the run in a data folder of its own and left on its title, so that a
// reader meets the same state that it meets in play.
Driver& FuzzGame();
// Passes that many frames.
void Settle(int ticks = 1);
// A fault that the sanitisers cannot see, such as a save that the game wrote but would set aside at the next start.
[[noreturn]] void Fault(const std::string& what);

inline std::string TextOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}
