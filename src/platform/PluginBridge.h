#pragma once

#include <functional>
#include <string>

#include "base/Json.h"

// A plugin's answer: one text for a method of a named object of the scene.
struct PluginMessage {
  std::string receiver, method, payload;
};

// The way to the phone's plugin classes. Calls go out at once, and answers come back between frames.
class PluginBridge {
public:
  virtual ~PluginBridge() = default;

  // Arguments are texts, integers and arrays of texts. The result is absent for a method that has none.
  virtual Json CallStatic(const std::string& pluginClass, const std::string& method, const Json::Items& arguments) = 0;

  // Set by the game, which knows its objects.
  std::function<void(const PluginMessage&)> deliver;
};
