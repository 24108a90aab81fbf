#pragma once

#include <functional>
#include <string>

// What the device says about itself.
struct DeviceFacts {
  std::string model, operatingSystem, macAddress;
  std::string name;              // As its owner has called it.
  std::string type;              // Such as "Handheld".
  std::string uniqueIdentifier;  // The system's, not the id that the game server issues.
  int apiLevel = 0;
  int memoryMegabytes = 0, usedMemoryMegabytes = 0;
  float dpi = 0;  // Screen units to the inch; 0 if unknown.
  int networkType = 0;
  bool onWifi = false;
};

// The small services of the system that the game runs on.
class Device {
public:
  virtual ~Device() = default;

  virtual DeviceFacts facts() const = 0;
  virtual bool IsInstalled(const std::string& package) const = 0;

  // The screen never sleeps, and the game goes on running and loading at full speed out of focus.
  virtual void KeepAwake() = 0;
  virtual void SetSystemUiVisibility(int flags) = 0;
  virtual void SetClipboard(const std::string& label, const std::string& text) = 0;
  // Answers "OK" on a later frame once the icon is on the home screen.
  virtual void CreateShortcut(const std::string& package, const std::string& iconFilter,
                              std::function<void(const std::string&)> answer) = 0;

  // Small files that are kept apart from the game's own. A missing one reads as empty.
  virtual std::string ReadSharedFile(const std::string& path) const = 0;
  virtual void SaveSharedFile(const std::string& directory, const std::string& name, const std::string& text) = 0;
};
