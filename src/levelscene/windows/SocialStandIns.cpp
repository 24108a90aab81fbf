// The win window's invitation to sign in, as far as that window needs it.
// TODO(social): the sign-in side's own panel replaces this.

#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "social/signin/AuthPanel.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(AuthPanel);

void AuthPanel::Fields(FieldList& fields) { fields("_authButton", _authButton); }

void AuthPanel::OnFirstFrame() {
  if (_authButton) _authButton->onClick.Add(this, &AuthPanel::ShowNetworks);
}

void AuthPanel::ShowNetworks() {
  WindowsManager::instance->ShowAuth(Bind(this, [this](bool profileChange, const std::string&) {
    if (_successCallback) _successCallback(profileChange);
  }));
}
