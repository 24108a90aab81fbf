/*
 * Collects the details for a support request through chained setters and converts the builder into
 * an Omnidesk, which then makes the address. Fields that are not set stay empty strings.
 */
#pragma once

#include <string>

// What the support desk is told about a player.
struct Omnidesk {
  std::string Locale, PlatformID, Platform, Project, Device, Build;

  std::string GetRequestURL() const;
};

class OmnideskBuilder {
public:
  OmnideskBuilder& SetLocale(std::string value) { return Set(request.Locale, std::move(value)); }
  OmnideskBuilder& SetPlatformID(std::string value) { return Set(request.PlatformID, std::move(value)); }
  OmnideskBuilder& SetPlatform(std::string value) { return Set(request.Platform, std::move(value)); }
  OmnideskBuilder& SetProjectName(std::string value) { return Set(request.Project, std::move(value)); }
  OmnideskBuilder& SetDevice(std::string value) { return Set(request.Device, std::move(value)); }
  OmnideskBuilder& SetBuild(std::string value) { return Set(request.Build, std::move(value)); }

  // Hands out a copy, so the builder can be changed and used again without touching an Omnidesk
  // made earlier.
  operator Omnidesk() const { return request; }

private:
  // The field must belong to this builder's own request. Returning the builder is what lets the
  // setters be chained.
  OmnideskBuilder& Set(std::string& field, std::string value) {
    field = std::move(value);
    return *this;
  }

  Omnidesk request;
};
