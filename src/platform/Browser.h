#pragma once

#include <string>

// Hands an address to the system, which shows it outside the game.
class Browser {
public:
  virtual ~Browser() = default;

  virtual void Open(const std::string& url) = 0;
};
