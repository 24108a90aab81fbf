#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

// The handle of a network's plugin class, with the calls that every such plugin has.
class PluginClass {
public:
  explicit PluginClass(std::string className) : name(std::move(className)) {}

  // Binds the handle. Only the first call reaches the plugin.
  void Initialize(const Json::Items& arguments);
  // Throws while the handle is unbound.
  Json Invoke(const std::string& method, const Json::Items& arguments = {}) const;

  void Login(const std::vector<std::string>& scopes) const { Invoke("Login", {Json::ArrayOf(scopes)}); }
  bool IsLoggedIn() const { return Invoke("IsLoggedIn").BoolOr(false); }
  void Logout() const { Invoke("Logout"); }
  // `params` is name, value, name, value and so on.
  void SendRequest(const std::string& requestName, const std::vector<std::string>& params) const {
    Invoke("SendRequest", {requestName, Json::ArrayOf(params)});
  }

private:
  const std::string name;
  bool bound = false;
};
