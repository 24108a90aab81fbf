#pragma once

#include <string>
#include <vector>

#include "ui/windows/WindowController.h"

class Label;

// One layout of the cloud window.
class CloudWindowView : public Component {
public:
  void Fields(FieldList& fields) override;

  void InitConstText();
  void SetText(const std::string& localLevelLabel, const std::string& localMoneyLabel,
               const std::string& cloudLevelLabel, const std::string& cloudMoneyLabel);
  void SetButtons();

  Action OnLocalSaveClick, OnCloudSaveClick;

private:
  void LocalSaveClick() { Call(OnLocalSaveClick); }
  void CloudSaveClick() { Call(OnCloudSaveClick); }

  Ref<Label> _localLevelHeader, _localMoneyHeader, _cloudLevelHeader, _cloudMoneyHeader;
  Ref<Label> _localCurrentLevelText, _localMoneyCountText, _cloudCurrenLevelText, _cloudMoneyCountText;
  Ref<Node> _localSaveButton, _cloudSaveButton;
  Ref<Label> _headerTitle, _localTitle, _cloudTitle, _localBtnTitle, _cloudBtnTitle;
};

// Lets the player choose between the device's progress and the cloud copy. However it goes away, it finishes the load
// that opened it, once.
class CloudWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;

  // Each side is the level and then the coins.
  void Load(const std::vector<std::string>& localArgs, const std::vector<std::string>& cloudArgs);
  void CloseViaBackButton(bool) override { CloseWindow(); }

protected:
  void OnFirstFrame() override;
  void OnClosed() override { FinishLoad(); }
  void OnDestroy() override { FinishLoad(); }

private:
  void Init();
  void OnLocalSaveClick();
  void OnCloudSaveClick();
  void Choose(const char* side, const Action& choice);
  void CloseWindow();
  void FinishLoad();

  Ref<CloudWindowView> landscapeView, portraitView;
  bool finished = false;
};
