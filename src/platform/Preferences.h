#pragma once

#include <string>

// Texts stored by key. Changes are seen at once, and reach the disk together at the next flush or at quit.
class Preferences {
public:
  virtual ~Preferences() = default;

  virtual bool Has(const std::string& key) const = 0;
  // Empty when absent.
  virtual std::string Get(const std::string& key) const = 0;
  virtual void Set(const std::string& key, const std::string& value) = 0;
  virtual void Delete(const std::string& key) = 0;
  // One durable transaction. A failure is logged and answers false; the changes then wait for the next flush.
  virtual bool Flush() = 0;
};
