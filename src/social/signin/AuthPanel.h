#pragma once

#include "engine/scene/Component.h"

class Button;

// The win window's invitation to sign in. Its template is Windows/Level/_AuthPanel.
class AuthPanel : public Component {
public:
  void Fields(FieldList& fields) override;
  void Load(std::function<void(bool profileChange)> successCallback) { _successCallback = std::move(successCallback); }

protected:
  void OnFirstFrame() override;

private:
  void OnPress();
  void ShowNetworks();

  Ref<Button> _authButton;
  std::function<void(bool)> _successCallback;
};
