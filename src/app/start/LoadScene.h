#pragma once

#include "app/scenes/BaseScene.h"
#include "app/start/CallChain.h"
#include "app/start/StartScreen.h"

class Label;
class Slider;

// The first scene of every run. It passes the version gate and runs the start chain while its bar fills, and then
// leaves for the map or the title.
class LoadScene : public BaseScene {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  void OnProgressChange(float value);
  void Reach(const std::string& step, float target);
  void StartChain();
  void ShowFailure();

  // The chain's steps, in order.
  void CreateLibrary();
  void FBInit();
  void InitializeAdv();
  void UserSync();
  void CloudSync();
  void TryCleanOldCache();
  void PostLoad();

  Ref<Slider> _progress;
  Ref<Label> _progressLabel;
  Ref<Node> _progressPanel;
  Ref<Label> failureLabel;
  CallChain _callChain;
  float _progressValue = 0;  // Where the bar is heading. It never goes down.
};

class LoadUI : public StartScreen {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnCreate() override;

private:
  Ref<Label> loadLabel;
};
