/*
 * Runs a window with a join button for each of two VK groups. The first frame reads the groups'
 * ids and addresses from the settings, connects the buttons and asks the platform about
 * membership; each reply sets a button's tick and label. A click goes through the connection check
 * first, then reads that tick to choose between opening the page and asking to join. Returning to
 * the app asks about membership again.
 */
#include "social/groups/JoinGroupsController.h"

#include "app/native/NetworkChecker.h"
#include "app/settings/SettingsManager.h"
#include "base/Service.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/Browser.h"
#include "platform/Environment.h"
#include "social/platforms/PlatformCurrent.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(JoinGroupsController);

namespace {

// For the group "gameGroup" and the member "url", the setting read is social/vk/gameGroup/url.
std::string GroupSetting(std::string_view group, std::string_view member) {
  return Service<Environment>().Setting(fmt::format("social/vk/{}/{}", group, member)).AsText();
}

}  // namespace

void WindowsManager::ShowJoinGroup() { ShowWindow(GetWindowPath("JoinGroups")); }

void JoinGroupsController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("_joinVkGroupBtn", _joinVkGroupBtn)("_joinLindwoodGroupBtn", _joinLindwoodGroupBtn)("_closeBtn", _closeBtn);
}

void JoinGroupsController::OnFirstFrame() {
  // The ids and the addresses are settings of the build.
  _socialGroupId = {GroupSetting("secondGroup", "id"), GroupSetting("gameGroup", "id")};
  // Both structs are filled by position: secondGroup lands in the Vk member and gameGroup in the
  // Lindwood one. Reordering the struct's fields or these entries would point each button at the
  // other group.
  _socialGroupUrl = {GroupSetting("secondGroup", "url"), GroupSetting("gameGroup", "url")};
  showHider = true;
  WindowController::OnFirstFrame();
  if (_joinVkGroupBtn) _joinVkGroupBtn->onClick.Add(this, &JoinGroupsController::OnJoinVkGroup);
  if (_joinLindwoodGroupBtn) _joinLindwoodGroupBtn->onClick.Add(this, &JoinGroupsController::OnJoinLindwoodGroup);
  if (_closeBtn) _closeBtn->OnPressDown(this, [this] { Close(); });
  CheckMembership();
  Open(true);
}

// The second group is asked once the first has answered, since the network takes one question at a time.
void JoinGroupsController::CheckMembership() {
  const std::string userId = SettingsManager::GetId();
  PlatformCurrent::IsMemberGroup(_socialGroupId.idGroupGameLindwood, userId, Bind(this, [this, userId](bool isMember) {
                                   ShowMembership(_joinLindwoodGroupBtn, isMember);
                                   PlatformCurrent::IsMemberGroup(
                                       _socialGroupId.idGroupGameVk, userId,
                                       Bind(this, [this](bool member) { ShowMembership(_joinVkGroupBtn, member); }));
                                 }));
}

void JoinGroupsController::OnJoinVkGroup() {
  OnGroupClick(_joinVkGroupBtn, _socialGroupId.idGroupGameVk, _socialGroupUrl.urlGroupGameVk);
}

void JoinGroupsController::OnJoinLindwoodGroup() {
  OnGroupClick(_joinLindwoodGroupBtn, _socialGroupId.idGroupGameLindwood, _socialGroupUrl.urlGroupGameLindwood);
}

void JoinGroupsController::OnGroupClick(Button* button, const std::string& groupId, const std::string& url) {
  // The id and the address are copied into the callback, because the references passed in need not
  // outlive this call.
  NetworkChecker::CheckConnection(Bind(this, [this, button = Ref(button), groupId, url] {
    // The tick is read when the check calls back, not at the click, so a membership reply that
    // came in between counts.
    if (IsTicked(button)) return Service<Browser>().Open(url);
    PlatformCurrent::JoinGroup(groupId, Bind(this, [button](bool joined) { ShowMembership(button, joined); }));
  }));
}

void JoinGroupsController::ShowMembership(Button* button, bool isMember) {
  if (!button) return;
  if (const Ref<Node> label = button->node().FindChild("Label")) {
    label->Get<Label>().SetKey(isMember ? "go-group" : "join-group");
  }
  if (const Ref<Node> tick = button->node().FindChild("Tick")) tick->SetActive(isMember);
}

// A missing button or a button without a "Tick" counts as not joined, so a click on it asks to
// join.
bool JoinGroupsController::IsTicked(Button* button) {
  const Ref<Node> tick = button ? button->node().FindChild("Tick") : nullptr;
  return tick && tick->IsActive();
}
