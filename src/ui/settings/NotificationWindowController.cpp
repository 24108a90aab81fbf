/*
 * Keeps the notification flags in UserData and the switches that show them in step. A press
 * changes the flags first, and UpdateTriger then redraws every switch from them, so the panel
 * holds no copy that could differ. OK resumes the level, if there is one, and closes the window
 * above the panel.
 */
#include "ui/settings/NotificationWindowController.h"

#include "app/scenes/SceneManager.h"
#include "board/PlayPanel.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "player/UserData.h"
#include "ui/settings/SwitchView.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(NotificationWindowController);
REGISTER_COMPONENT(NotificationPanel);

namespace {

// The pointers lead into the shared user data, so writing through them changes the setting itself.
// Switches and topics are paired by index: their order has to match, and a fifth switch would make
// at() throw.
std::array<bool*, 4> Topics() {
  UserData& user = UserData::instance();
  return {&user.liveNotification, &user.newsNotification, &user.specialNotification, &user.postsNotification};
}

}  // namespace

void WindowsManager::ShowNotification() { ShowWindowNew("Notification"); }

void NotificationWindowController::OnFirstFrame() {
  showHider = true;
  WindowController::OnFirstFrame();
  ShowCurrentLayout();
  Reposition();
  Open(true);
}

void NotificationPanel::Fields(FieldList& fields) { fields("main", mainTriger)("topics", topicTrigers)("ok", okBtn); }

void NotificationPanel::OnFirstFrame() {
  mainTriger->OnPress(this, [this] { MainNotification(); });
  for (std::size_t i = 0; i < topicTrigers.size(); ++i)
    topicTrigers[i]->OnPress(this, [this, i] { TopicNotification(*Topics().at(i)); });
  okBtn->OnPressDown(this, &NotificationPanel::OK);
}

void NotificationPanel::UpdateTriger() {
  mainTriger->Show(UserData::instance().mainNotification);
  for (std::size_t i = 0; i < topicTrigers.size(); ++i) topicTrigers[i]->Show(*Topics().at(i));
}

void NotificationPanel::MainNotification() {
  bool& master = UserData::instance().mainNotification;
  master = !master;
  for (bool* topic : Topics()) *topic = master;
  UpdateTriger();
}

void NotificationPanel::TopicNotification(bool& topic) {
  topic = !topic;
  // A topic turned on brings the master on with it. One turned off clears the master only if it
  // was the last: with two on, the first press leaves the master alone.
  if (topic || std::ranges::none_of(Topics(), [](const bool* on) { return *on; }))
    UserData::instance().mainNotification = topic;
  UpdateTriger();
}

void NotificationPanel::OK() {
  if (SceneManager::instance->IsLevelScene() && PlayPanel::instance) PlayPanel::instance->Resume();
  node().FindAbove<NotificationWindowController>()->Close();
}
