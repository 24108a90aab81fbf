#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "app/scenes/BaseScene.h"
#include "level/LevelTypes.h"

class GemParticleData;
class PlayPanel;
class Sprite;

// Runs one attempt at a level: seeds it, starts the board, lays it out, and decides what follows the end of play.
// The static state is the level being played, and stays until the next one replaces it.
class LevelScene : public BaseScene {
public:
  // SceneManager::ShowLevel writes these two before it switches scenes.
  static inline LevelPtr levelLib;
  static inline std::vector<int> startBoosts;
  static inline bool playDone = false;
  // The show operation that the last end of play called; empty while the board plays.
  static inline std::string resultShown;

  static Ref<LevelData> levelData();
  static void SetLevelData(std::shared_ptr<LevelData> data) { currentLevel = std::move(data); }
  static int LevelSeed() { return seed; }
  static void SetLevelSeed(int value) { seed = value; }
  // Draws the seed from the tuning's range "lowest,highest", the highest left out, and seeds the level's random
  // source with it. A range that cannot be read keeps the last seed and the coins counted as spent.
  static void SetLevelSeed();
  // The coins spent on boosts during this level.
  static int LevelSpent() { return spent; }
  static void SetLevelSpent(int coins) { spent = coins; }
  static bool IsAdvShowedOnLevel() { return advertShown; }
  static void SetIsAdvShowedOnLevel(bool shown) { advertShown = shown; }

  // Adds the analytics row that ends an attempt.
  static void LogResult(const LevelData& level, const std::string& status);
  // A loss costs one life and ends with one "Fail" row, whether the player replays from the fail window or leaves
  // before it has opened.
  static void ChargeLoss(const LevelData& level);
  // Charges the loss if play has ended in one that nothing has charged yet.
  static void ChargeUnpaidLoss();
  // Whether the server took the results sent after a win: only a reply that says so lets them go.
  static bool SyncTookResults(bool ready, const std::string& reply);
  // After a sign-in from inside a level: play goes on only if the account is beyond that dot.
  static void OnLevelReauthorizeLogic(int previousSocialNetActiveLevelDotId);

  void Fields(FieldList& fields) override;
  void UpdateOrientation(ScreenOrientation newOrientation) override;

  // The process runs on every physics step, from the next one on, until it answers true.
  void AddGemProcess(std::function<bool()> process);
  // Scatters the active sprites at and below `parts`. Without any, `onDone` is never called.
  void ShowParts(Node* parts, Action onDone);
  void OnPlayDone();

  Ref<Sprite> background;

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnAppPause() override { StampQuit(); }
  void OnAppResume() override;
  void OnAppQuit() override { StampQuit(); }

private:
  static void StartMusic();
  static void StampQuit();
  void LoadPlayPanel();
  void TryShowTutorial();
  void ProcessParticles();
  void ProcessGems();

  Task ResizeBack();
  void ShowZoneBackdrop();
  void Resize(ScreenOrientation orientation);
  static void ZoomCamera(float koef);
  void ResizePlayPanel(ScreenOrientation orientation);
  float CheeseShift() const;
  void LayOut(ScreenOrientation orientation);

  void ShowPlayResults();
  static void ReportFirstWin(const LevelLibItem& record);

  static inline std::shared_ptr<LevelData> currentLevel;
  static inline int seed = 0, spent = 0;
  static inline bool advertShown = false, lossCharged = false;

  Ref<PlayPanel> _playPanel;
  // A finished entry becomes an empty slot, and a list is emptied only when all of it has finished. A process keeps
  // its state, and may add others while it runs, so the list keeps its entries in place.
  std::deque<std::function<bool()>> _gemProcesses;
  std::vector<std::shared_ptr<GemParticleData>> _particles;
  int _doneProcessesCount = 0, _doneParticleCount = 0;
  // The screen as the last layout found it. A window that changes its shape but not its way up is laid out again.
  Vec2 laidOutFor{0};
  ScreenOrientation laidOutOrientation = ScreenOrientation::Landscape;
};

// A spinner to show while the level scene loads. The scene destroys it.
class LevelLoadBarController : public Component {
protected:
  void OnFirstFrame() override;
};
