#pragma once

#include <string>

// Reminders that the system shows later, while the game is away.
class Notifier {
public:
  struct Reminder {
    int id = 0;  // Scheduling an id again replaces it.
    std::string statusBar, title, description;
    int seconds = 0;  // From now.
  };

  virtual ~Notifier() = default;

  virtual void Schedule(const Reminder& reminder) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
};
