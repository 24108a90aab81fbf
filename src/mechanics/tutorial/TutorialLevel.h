#pragma once

#include "engine/scene/Component.h"
#include "mechanics/tutorial/TutorialData.h"

class CellData;

// The tutorial of the level being played, on the level scene's node. It reads the level's script when it is added
// and hands over to the kind of tutorial. While one exists and is not complete, the board lets the player touch only
// the cells of the step shown, and boosts cost nothing.
class TutorialLevel : public Component {
public:
  static inline Ref<TutorialLevel> instance;

  // Whether the step shown lets the player touch the cell. No cell is while no bubble is up.
  static bool IsTutorialCell(const CellData* cell);
  // Whether the tutorial refuses taps on the boosts bar for now.
  static bool KeepsBoostsShut() { return instance && instance->BoostsShut(); }
  // Where a level's script lies, by its dot.
  static std::string ScriptPath(int dotID);

  bool tutorialComplete = false;  // Never cleared.
  std::string tutorialStepsAssetName;
  int currentTutorialStep = 0;  // The next step to show.
  TutorialData tutorialData;

protected:
  void OnCreate() override;

  // Starts the tutorial once its script is read.
  virtual void ShowDialog() = 0;
  // A script that cannot be used leaves the level as it plays without a tutorial.
  void GiveUp();
  // Gives the player the boosts bar, which a tutorial keeps out of the way until it is done.
  static void ShowBoostsBar();
  virtual bool BoostsShut() const { return false; }
  // The steps that the script must hold for this kind of tutorial.
  virtual std::size_t LeastSteps() const { return 1; }
};
