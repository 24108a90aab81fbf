/*
 * Schedules the reminders that bring a player back: one for the moment when the lives are full
 * again, and three after longer absences. NotificationDelegate sets them when the app pauses and
 * cancels them when it resumes, so they appear only to someone who stayed away. Texts come from
 * LocaleManager, and the finished reminder goes through Notification to the Notifier service.
 */
#include "app/notifications/Notification.h"

#include <utility>

#include "app/Main.h"
#include "app/texts/LocaleManager.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Text.h"
#include "engine/EngineRandom.h"
#include "engine/templates/Fields.h"
#include "platform/Environment.h"
#include "platform/Notifier.h"
#include "player/UserData.h"

REGISTER_COMPONENT(NotificationDelegate);

namespace {

constexpr int kLivesRestoredId = 43355;
constexpr int kDay = 86400;

struct ComeBackReminder {
  int id;
  const char* textKey;
  int seconds;
};

// Due after 86400, 259200 and 604800 seconds, counted from the moment the player leaves. The ids
// differ from each other and from that of the lives reminder, so that each can be cancelled by
// itself.
constexpr ComeBackReminder kComeBackReminders[] = {{43360, "notification-come-back1", kDay},
                                                   {43361, "notification-come-back2", 3 * kDay},
                                                   {43362, "notification-come-back3", 7 * kDay}};

// A text holds its variants between bars.
std::string PickVariant(const std::string& textKey) {
  constexpr int kMostVariants = 10;
  const auto variants = Text::Split(LocaleManager::instance().GetItem(textKey), "|");
  // The remainder keeps the index inside the list: with three variants, a draw of 7 gives index 1,
  // the second text.
  return variants[EngineRandom::Range(0, kMostVariants) % variants.size()];
}

// The title follows the system language, Russian or else English, while the description arrives
// already chosen by the caller.
void Remind(int id, const std::string& description, int seconds) {
  const bool russian = Main::GetApplicationSystemLanguage() == "ru";
  const Json& title = Service<Environment>().Setting(russian ? "storeTitles/ru" : "storeTitles/en");
  Notification::Create(id, LocaleManager::instance().GetItem("newNotification"), title.AsText(), description, seconds);
}

}  // namespace

// The service is asked for and not used, so that a platform without notifications shows itself
// here and not at the first reminder.
void Notification::Init() { Service<Notifier>(); }

void Notification::Create(int id, const std::string& notifyBar, const std::string& title,
                          const std::string& description, int secondInterval) {
  Service<Notifier>().Schedule({id, notifyBar, title, description, secondInterval});
}

void Notification::Cancel(int notificationID) { Service<Notifier>().Cancel(notificationID); }
void Notification::CancelAll() { Service<Notifier>().CancelAll(); }

void NotificationDelegate::LifeRestored() {
  const PlayerLifeData& life = UserData::instance().life;
  if (!UserData::instance().liveNotification || life.isFull()) return;
  // The time until the lives are full: the rest of the current wait, plus a whole period for each
  // missing life after the first. With 2 of 5 lives, 600 seconds left and a period of 1800, that
  // is 600 + 1800 * 2 = 4200. With one life missing, the second part is zero.
  const int seconds = life.GetTimeToNextAutoIncrement() + life.autoIncrementPeriod * (life.maxCount() - life.count - 1);
  Remind(kLivesRestoredId, PickVariant("notification-restore-life"), seconds);
  Log::Info("Application Did Enter Background");
}

void NotificationDelegate::ComeBack() {
  if (!UserData::instance().mainNotification) return;
  // Only the first text is tested: unloaded texts miss them all.
  bool first = true;
  for (const auto& [id, textKey, seconds] : kComeBackReminders) {
    const std::string description = PickVariant(textKey);
    // The text has passed through PickVariant, so the UNDEFINED marker must contain no bar, or
    // just a piece of it would be compared here.
    if (std::exchange(first, false) && description == LocaleManager::UNDEFINED) return;
    Remind(id, description, seconds);
  }
}

// The two kinds depend on separate player settings, so either may be scheduled without the other.
void NotificationDelegate::QuitGame() {
  LifeRestored();
  ComeBack();
}
