#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quorvel::Native::Crossplatform {

// The reminders that the system shows while the game is away.
class Notification {
public:
  // Throws if the platform has no notifications.
  static void Init();
  // Shows after `secondInterval` seconds.
  static void Create(int id, const std::string& notifyBar, const std::string& title, const std::string& description,
                     int secondInterval);
  static void Cancel(int notificationID);
  static void CancelAll();

  // This platform's icons carry no count.
  static void CleanIconBudge() {}
  static void SetIconBudge(int) {}
};

}  // namespace Quorvel::Native::Crossplatform

using Quorvel::Native::Crossplatform::Notification;

// Schedules the game's reminders when the player leaves, and cancels them when the player is back.
class NotificationDelegate : public Component {
public:
  static void LifeRestored();
  static void ComeBack();
  static void QuitGame();

protected:
  void OnAppPause() override { QuitGame(); }
  void OnAppResume() override { Notification::CancelAll(); }
};
