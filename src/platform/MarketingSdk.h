#pragma once

#include <string>

#include "base/Json.h"

// The service that counts installs and what players do after them.
class MarketingSdk {
public:
  virtual ~MarketingSdk() = default;

  virtual void SetIsDebug(bool debug) = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual std::string InstallId() const = 0;
  virtual void Init(const std::string& developerKey) = 0;
  virtual void SetAppId(const std::string& id) = 0;
  // The parameters are an object of texts.
  virtual void SendEvent(const std::string& name, const Json& parameters) = 0;
};
