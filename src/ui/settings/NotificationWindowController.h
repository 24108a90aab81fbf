#pragma once

#include "ui/windows/WindowController.h"

class Button;
class SwitchView;

// Lets the player choose which notifications they get. The choice is written with the next save.
class NotificationWindowController : public WindowController {
protected:
  void OnFirstFrame() override;
};

// One layout of that window: a master switch, which is on while any topic is, and a switch for each topic.
class NotificationPanel : public Component {
public:
  void Fields(FieldList& fields) override;

protected:
  // The other layout may have changed the switches.
  void OnEnable() override { UpdateTriger(); }
  void OnFirstFrame() override;

private:
  void UpdateTriger();
  void MainNotification();
  void TopicNotification(bool& topic);
  void OK();

  Ref<SwitchView> mainTriger;
  std::vector<Ref<SwitchView>> topicTrigers;  // Lives, news, special offers, posts.
  Ref<Button> okBtn;
};
