/*
 * Declares a location source that callers start, then poll through `status` and `lastPlace`, as it
 * has no callbacks.
 */
#pragma once

// Where the device is.
class Location {
public:
  enum class Status { Stopped, Initializing, Running, Failed };
  struct Place {
    float latitude = 0, longitude = 0;
  };

  virtual ~Location() = default;

  virtual bool IsEnabledByUser() const = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual Status status() const = 0;
  virtual Place lastPlace() const = 0;
};
