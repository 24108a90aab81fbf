#pragma once

#include <optional>
#include <utility>

#include "engine/scene/Node.h"
#include "social/ViralityLibrary.h"

class Button;
class DownloadTexture;
class Label;
class MessageUI;
class Sprite;
class Widget;

// One row of the mailbox: who sent it, what it holds, and how long it stays. The template is Social/MessageRow.
class MessageController : public Component {
public:
  static constexpr char ACTION_GIVE[] = "give", ACTION_ASK[] = "ask";
  static constexpr float fadeTime = 0.15f;

  void Fields(FieldList& fields) override;

  void SetName(const std::string& firstName, const std::string& lastName);
  void SetAvatar(const std::string& avatarUrl);
  void SetSystemAvatar(const std::string& sprite);
  void SetSystemMessage(const std::string& message);
  void CheckSystemMessage();
  void SetPresentSprite(int type);
  void SetPresentLabel(const std::string& viralityType);
  void SetPresentTime(const std::string& time);
  void OpenChest();
  void SetWidth(float width);
  // The row stays for the lifetime of a message from its creation, on our clock; the other two are not used.
  void SetTimeToExpire(int creationTime, int serverTime, int viralityPeriod);

  // The automatic accept of accept-all, without the daily limit's alert.
  void AvtoAccept();
  // The decline, once the connection has been checked.
  void Cancel();
  // Slides out and goes; once only.
  void Remove();
  // Sliding out, or gone: it takes no more taps.
  bool IsLeaving() const { return leaving; }
  ViralityPtr Template() const;

  int viralityID = 0;
  std::string notificationID, friend_id;
  int expireTime = 0;  // On our clock; 0 expires at once.
  bool timeExpired = false;

protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

private:
  void OnAccept();
  void OnCancel();
  void Accept();
  void ClickProcess(const ViralityLibItem& gift);
  void AcceptChest();
  Task SlideOut();

  Ref<Button> acceptBtn, cancelBtn;
  Ref<Label> actionLabel, userName, systemMessage, presentTime;
  Ref<Node> avatarIcon, avatarIconGO, userMessageGO;
  Ref<Sprite> presentSprite;
  Ref<Widget> background;
  Ref<MessageUI> messageUIScript;
  bool leaving = false;
  // The buttons' heights as the template has them.
  std::optional<std::pair<float, float>> buttonPlaces;
};

// An accept button of its own for a row, which pays without the daily limit on lives but warns when the requests of
// the day are used up. No row of the game carries one.
class acceptMessage : public Component {
public:
  static constexpr char kTag[] = "AcceptButtonsPR";

  void Fields(FieldList& fields) override;

protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

private:
  void Accept();
  void ClickProcess(const ViralityLibItem& gift);

  Ref<Button> button;
  Ref<MessageController> presentController;
  Ref<MessageUI> messageUIScript;
};

// A decline button of its own for the row that is its parent. No row of the game carries one.
class cancelMessage : public Component {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnFirstFrame() override;

private:
  Ref<Button> button;
};
