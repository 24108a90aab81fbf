/*
 * Turns a press on the panel's button into a connection check, then the choice of network, and
 * passes the callback given to Load only the profile-change flag, without the network's name.
 */
#include "social/signin/AuthPanel.h"

#include "app/native/NetworkChecker.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(AuthPanel);

void AuthPanel::Fields(FieldList& fields) { fields("_authButton", _authButton); }

void AuthPanel::OnFirstFrame() {
  if (_authButton) _authButton->OnPressDown(this, &AuthPanel::OnPress);
}

void AuthPanel::OnPress() { NetworkChecker::CheckConnection(Bind(this, &AuthPanel::ShowNetworks)); }

void AuthPanel::ShowNetworks() {
  WindowsManager::instance->ShowAuth3(Bind(this, [this](bool profileChange, const std::string&) {
    if (_successCallback) _successCallback(profileChange);
  }));
}
