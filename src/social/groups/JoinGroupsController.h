#pragma once

#include "ui/windows/WindowController.h"

class Button;

// The game's two VK communities: whether the player belongs to each, and a button that joins it or, for a member,
// opens its page. A button's "Tick" is the window's only memory of membership.
class JoinGroupsController : public WindowController {
public:
  struct SocialGroupId {
    std::string idGroupGameVk, idGroupGameLindwood;
  };
  struct SocialGroupUrl {
    std::string urlGroupGameVk, urlGroupGameLindwood;
  };

  void Fields(FieldList& fields) override;

protected:
  void OnFirstFrame() override;
  // The player may have joined in the browser.
  void OnAppResume() override { CheckMembership(); }

private:
  void CheckMembership();
  void OnJoinVkGroup();
  void OnJoinLindwoodGroup();
  void OnGroupClick(Button* button, const std::string& groupId, const std::string& url);
  static void ShowMembership(Button* button, bool isMember);
  static bool IsTicked(Button* button);

  Ref<Button> _joinVkGroupBtn, _joinLindwoodGroupBtn, _closeBtn;
  SocialGroupId _socialGroupId;
  SocialGroupUrl _socialGroupUrl;
};
