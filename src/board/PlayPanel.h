#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "board/Match3.h"
#include "board/Queue.h"
#include "board/views/BoardSpace.h"
#include "board/views/ShowPartsFunc.h"
#include "engine/input/Collider.h"
#include "engine/templates/Templates.h"
#include "level/LevelTypes.h"

class BadMechanics;
class BoostItemController;
class BubblesManager;
class CellsLayer;
class ColorRunner;
class Controls;
class FieldLayer;
class GemsLayer;
class GemView;
class GoodMechanics;
class IvyMechanics;
class LevelScene;
class MouseMechanics;
class TornadoController;
struct MatchType;

// The board: it takes the player's moves and plays out all that follows from them. Its rules are in board/rules/,
// a file for each section below.
//
// It has no state machine. Whatever takes time holds an interaction lock, and a lock on each cell that must not refill
// meanwhile. When the last interaction lock goes, the calm step finishes what was waiting and decides how the move
// ends.
//
// Cell (row, col) is centred on (col x 70, -row x 70) of the board's node. Gems are passed by value, because the
// caller's handle is often the very `cell->gem` that is about to change.
class PlayPanel : public Component, public PointerHandler {
public:
  static constexpr int CELL_WIDTH = BoardSpace::kCellSize, CELL_HEIGHT = BoardSpace::kCellSize;
  // Seconds, and for the waves seconds per cell.
  static constexpr float MIN_TEMP_FILLNESS_TIME = 0.02f, MAX_TEMP_FILLNESS_TIME = 0.05f;
  static constexpr float BLOW_ANIM_TIMEOUT = 0.15f, LINE_HIT_WAVE_SPEED = 0.08f, BLOW_ALL_BLAST_SPEED = 0.015f;
  static constexpr float COIN_SWAP_TIME_ADJUSTMENT = -0.16f, COIN_HIT_WAVE_SPEED = 0.18f, COIN_HIT_WAVE_DELAY = 0.17f;
  static constexpr float WINNING_BONUS_POINTS_DELAY = 0.3f;
  static constexpr float RADIUS_DISPERSION = 100, ANGLE_DISPERSION = 2 * kPi;

  static inline Ref<PlayPanel> instance;

  PlayPanel();
  ~PlayPanel() override;

  // ---- Set-up and layout

  static bool IsAvailable();
  void Fields(FieldList& fields) override;
  void Load(LevelScene* levelScene, std::shared_ptr<LevelData> levelData, Action playDoneCallback,
            ShowPartsFunc showParts);
  // In landscape `x` gives way to a place left of `RightPanelAnchor`.
  void SetupPosition(float x, float y);

  int width() const;
  int height() const;
  Ref<CellsLayer> GetCellsLayer() const { return cellsLayer; }
  Vec3 GetCellViewGlobalPosition(CellData* cell) const;
  // The corners are the centres of the corner cells.
  Vec3 GetPlayPanelLocalCenter() const;
  Vec3 GetPlayPanelLocalTopCenter() const { return {GetPlayPanelLocalCenter().x, 0, 0}; }
  Vec3 GetPlayPanelLocalBottomCenter() const { return {GetPlayPanelLocalCenter().x, CELL_HEIGHT - height(), 0}; }
  Vec3 GetPlayPanelLocalTopLeftCorner() const { return Vec3(0); }
  Vec3 GetPlayPanelLocalTopRightCorner() const { return {width() - CELL_WIDTH, 0, 0}; }
  Vec3 GetPlayPanelGlobalCenter() const { return ToWorld(GetPlayPanelLocalCenter()); }
  Vec3 GetPlayPanelGlobalTopCenter() const { return ToWorld(GetPlayPanelLocalTopCenter()); }
  Vec3 GetPlayPanelGlobalBottomCenter() const { return ToWorld(GetPlayPanelLocalBottomCenter()); }
  Vec3 GetPlayPanelGlobalTopLeftCorner() const { return ToWorld(GetPlayPanelLocalTopLeftCorner()); }
  Vec3 GetPlayPanelGlobalTopRightCorner() const { return ToWorld(GetPlayPanelLocalTopRightCorner()); }

  static inline Vec3 playPanelPos{0};      // In the world, as of the last placement.
  static inline float levelTimeStart = 0;  // Real seconds since start-up.
  // The matches that the player's swaps made themselves, and all of them.
  static inline Match3 match3Self, match3All;

  Ref<GemsLayer> gemsLayer;
  Ref<CellsLayer> cellsLayer;
  Ref<FieldLayer> fieldLayer;
  Ref<Node> RightPanelAnchor;
  Prefab scorePopupPrefab;

  Ref<LevelScene> scene;
  std::shared_ptr<LevelData> level;
  ShowPartsFunc ShowParts;

  Event<> onHitCell;                   // A match is resolved, or a boost strikes.
  Event<CellData*> onHitCellComplete;  // A cell has been hit or refilled.
  bool reportsNoHit = false;           // The cell being told of was refilled or freed around, not hit.
  Event<> onFieldCalmed, onGhostFireChooseCell;
  Event<> OnPlayProcessesDone;  // Once a move, after its end has been decided.
  Event<int> interationLockCountChange;

  // ---- Input

  void OnPress(bool isPressed);
  void OnDrag();
  void ProcessCellClick(CellData* cell);
  void TrySelectCell(CellData* cell);
  void KillSelection();
  void MakeSwap(CellData* primaryCell, CellData* secondaryCell);

  CellData* selectedCell = nullptr;
  // In a development build these make a tap turn a gem into a colour bomb, a line gem or a bomb.
  static inline bool isCTRLPressed = false, isALTPressed = false, isSHIFTPressed = false;
  static inline bool isTransformVertical = false;  // The developer HUD chooses the direction of that line gem.

  // ---- Calm: locks, the end of a move and the end of play

  // The label only tells the reader which release belongs to which lock.
  void AddInteractionLock(std::string_view label);
  void RemoveInteractionLock(std::string_view label);
  bool interactionAllowed() const { return interactionLockCount == 0; }
  bool TakesInput() const { return level && interactionAllowed() && !isPaused; }
  // The calm step. It runs inside whoever releases the last lock, pauses or resumes.
  void OnInteractionBecomeAllowed();
  // A pause stops input and the level's clock; effects go on.
  void Pause();
  // Does nothing while the leave-level question holds the board.
  void Resume();
  // The leave-level question pauses the board until it is answered. No effect that ends under it lifts the pause, and
  // what such an effect would open (the timer bomb's offer, the result of play) waits for the answer "Play on".
  void HoldForQuestion();
  void ReleaseFromQuestion();
  void CheckTimer();
  void TryStartHintTimer();
  void ClearTurnHint();
  void ShowAvailableTurn();
  void SaveLevelState();
  // Only on a calm board. It holds a lock of its own for as long as the gems whirl.
  void ShuffleGems();
  bool IsShuffleOverturn() const { return noTurnShuffle > kMaxShufflesInARow; }
  void PlayDone();
  Task PlayDoneAwait(float t);
  // Back to play after more moves were granted.
  void ResumeGame();
  // Without an argument, with the boosts that this attempt started with.
  void Replay(std::optional<std::vector<int>> startBoost = std::nullopt);
  void Clear();

  bool isPaused = false;
  bool isPrimaryPlayLoop = true;  // No more moves have been granted yet.
  CellList delayedMatchCheck;     // To be tested for a match at the next calm.

  // ---- Matches

  // With `isFixed` false, as it will be once all that is busy or falling has settled. Null for no match.
  static const MatchType* GetMatchType(const CellData* targetCell, bool isFixed);
  // Without the main cell.
  static CellList GetMatchedCells(const CellData* mainCell);
  // Each gem is given with the cell that it stands in after the swap; the primary one is the one the player moved.
  bool TryProcessSwapped(GemPtr primaryGem, GemPtr secondaryGem, CellData* primaryCell, CellData* secondaryCell);
  bool TryProcessMatchSwap(GemPtr primaryGem, GemPtr secondaryGem, CellData* primaryCell, CellData* secondaryCell);
  bool TryProcessCellMatch(GemPtr mainGem, CellData* mainCell);
  void ProcessCellMatch(GemPtr mainGem, CellData* mainCell, const MatchType* matchType, CellList matchedCells);
  // Notes every standing match for the next calm.
  bool CheckMatches();
  bool CheckIsAllSnacks(CellData* mainCell, const CellList& matchedCells) const;
  // Answers the cell that got the special gem. If that is one of `cellsToHit`, the main cell takes its place there.
  CellData* TryTransformGem(CellData* mainCell, CellList& cellsToHit, GemKindPtr targetGemLibItem, bool vertical);
  CellData* SelectCellForTransform(CellData* mainCell, const CellList& otherVariants) const;
  void ShowScorePopupAtCell(CellData* cell, int score);

  // ---- Damage. `fromCell` and `fromGem` keep a hit from passing back and forth between a cell and its gem.

  void HitGem(GemPtr gem, CellData* cell, bool fromCell = false, float blowScoreCoef = 0, bool hitAsSimple = false,
              bool isMatchHit = false);
  // Strips one layer off the cell and then hits its gem. Without a colour, the hit breaks a shell of any colour.
  void CheckNeedHitCell(CellData* cell, bool fromGem = false, float gemBlowScoreCoef = 0, bool hitGemAsSimple = false,
                        ColorPtr hitColor = nullptr, bool isMatchHit = false);
  void HitSimpleGem(GemPtr gem, CellData* cell, bool fromCell, float blowScoreCoef);
  void TransformGem(GemPtr gem, GemKindPtr targetGemLibItem, bool vertical);
  void HitCellAdjacent(CellData* cell, bool skipGarbage);
  void HitCellFog(CellData* cell);
  void HitCellBlock(CellData* cell);
  void HitCellRavel(CellData* cell);
  void HitMovableGarbage(CellData* cell);
  void HitAntilineGarbage(CellData* cell);
  void BlowIvyLeg(CellData* cell);
  void CheckRuneOnRecieverCell(CellData* primaryCell, CellData* secondaryCell);
  void CarryOutRuneFromCell(CellData* cell);

  // ---- Falls

  // Once nothing holds the cell, refills it or lets its gem fall on.
  void CheckCellUnlock(CellData* cell);
  void ProcessCellFillIn(CellData* cell);
  void ReportNoHit(CellData* cell);  // Raises `onHitCellComplete` for a cell that was not hit.
  static CellData* FindUpperSourceCellForFallOut(const CellData* target);
  static CellData* FindLowerDestCellForFillIn(const CellData* target);
  void OnDropAnimDone(CellData* cell);
  void ProcessPortalColorConvertion(CellData* cell);

  // ---- Queues

  void CheckAllQueues();
  void CheckSpecialQueue(QueueEntries& entries);
  void CheckQueue(QueueEntries& entries);

  AllQueue allqueue;

  // ---- What acts once a move: tornados, chameleons, fog and timer bombs

  void SetupTornadoControllers();
  void UpdateTornadoCounters();
  bool RotateTornados();
  void OnTornadoRotationDone();
  void UpdateAllTornadoCounterText();
  void UpdateTornadoCenterCells();
  void LoadColorRunnersForChameleons();
  void DoChameleonAction();
  void ChangeCellColorToRandom(CellData* cell);
  void OnChameleonActionFinish();
  bool CheckFogGrowth(CellData* targetCell);
  void DecrementTimerBomb();
  void updateTimerBombs(const GemList& bombs);
  void TryBuyTimerBombBoost(int timeStamp, GemPtr gem);
  void restoreTimerBombs(const Action& callback = nullptr);
  void restoreTimerBombsAfterExplosion(const GemList& bombs);
  void animateTimerBombExplosion(GemPtr gem, Node& displayObject, const Action& callback);
  void ClearTimerCheck() {}

  std::vector<std::shared_ptr<TornadoController>> tornadoList;
  std::vector<Ref<ColorRunner>> colorRunnersList;
  // The creatures add and remove themselves.
  std::vector<Ref<MouseMechanics>> mouseMechanicsList;
  std::vector<Ref<IvyMechanics>> ivyMechanicsList;
  Ref<BadMechanics> badMechanics;
  Ref<GoodMechanics> goodMechanics;
  std::shared_ptr<BubblesManager> bubblesManager;  // Only on a level with bubbles.

  // ---- Special gems

  void HitLineGem(GemPtr mainGem, CellData* mainCell, bool fromCell, float blowScoreCoef);
  void HitBombGem(GemPtr mainGem, CellData* mainCell, bool fromCell, bool isSeondary);
  void HitColorBombGem(GemPtr mainGem, CellData* mainCell, bool fromCell, ColorPtr blowColor, bool needSecondaryBomb);
  // Drawn in proportion to the gems of each colour; null when there are none.
  ColorPtr GetColorToBlow() const;
  // Hits the gems one by one, and then releases the caller's locks on the board and on `involvedCells`.
  void TryHitNextGem(CellList cellsToHit, CellList involvedCells);

  // ---- Clews, birds, timer bombs, nuts and bubbles

  void HitClewGem(GemPtr mainGem, CellData* mainCell, bool fromCell);
  void HitBirdGem(GemPtr gem, CellData* cell, bool fromCell, float blowScoreCoef);
  void HitTimerBombGem(GemPtr gem, CellData* cell, bool fromCell, float blowScoreCoef);
  void HitNutGem(GemPtr gem, CellData* cell, bool fromCell);
  void HitBubbleGem(GemPtr gem, bool isMatchHit);
  void TryProcessNutsCombos();
  void ProcessBlowAllSameColoredNuts(CellData* mainCell);
  void ProcessBlowNutsLine(CellData* mainCell, bool isVertical, bool isFull);
  void TransformGemToBubble(GemPtr gem);
  void BlowMechanicsBody(CellData* cell) { CheckCellUnlock(cell); }

  // ---- Combos. The gems of `cellsForSimpleHit` go without firing their own effects.

  // What a swap of two gems fires in place of a match: the colour bomb's blast with a gem that lends it a colour, a
  // cross of two lines, a wide cross of a line and a bomb, and so on; any swap with a coin is the coin's.
  enum class Combo {
    None,
    ColorBomb,
    SimpleCross,
    WideCross,
    ColorBombPlusLine,
    BigBoom,
    ColorBombPlusBomb,
    BlowAll,
    Coin
  };
  static Combo ComboOf(const GemData& gem1, const GemData& gem2);
  bool TryProcessComboSwap(GemPtr primaryGem, GemPtr secondaryGem, CellData* primaryCell, CellData* secondaryCell);
  // Whether the two gems are of these two kinds, in either order.
  static bool CheckGemsCombo(const GemData& gem1, const GemData& gem2, int kind1, int kind2);
  void ProcessSimpleCrossComboEffect(CellData* mainCell, const CellList& cellsForSimpleHit);
  void ProcessWideCrossComboEffect(CellData* mainCell, const CellList& cellsForSimpleBlow);
  void ProcessColorBombPlusLineEffect(CellData* colorBombCell, GemPtr colorBombGem, ColorPtr blowColor);
  void ProcessBigBoomComboEffect(CellData* mainCell, const CellList& cellsForSimpleHit);
  void ProcessColorBombPlusBombEffect(CellData* colorBombCell, GemPtr colorBombGem, ColorPtr blowColor,
                                      const CellList& cellsForSimpleHit);
  void ProcessBlowAllEffect(CellData* mainCell, const CellList& cellsForSimpleHit);
  void ProcessCoinEffect(CellData* coinCell, CellData* targetCell);

  // ---- Boosts

  void OnBoostClick(BoostItemController* boostItem);
  void AfterStartBoostActivated(BoostItemController* boostItem);
  // The button of the armed boost.
  Ref<BoostItemController> ActiveBoost() const { return activeBoost; }
  void SetActiveBoost(Ref<BoostItemController> button) { activeBoost = std::move(button); }
  void ResetActiveBoost();
  void ProcessBoostGhostFireHit(CellData* targetCell, Action callback);
  void ProcessBoostTransformToLine(CellData* targetCell);
  void ProcessBoostMagicCross(CellData* targetCell);
  void ProcessColorBombBoost(CellData* targetCell);
  void ProcessBoostMovingGemsCatching(CellData* targetCell);
  void MakeMovingGemsSwap(CellData* catchedGemCell, CellData* targetGemCell);
  void ShowMagnifier();
  void HideMagnifier();
  void HideMovingGem();
  void ProcessBoostAddTurns();
  void ProcessBoostMysticalVortex();
  void ProcessNutCrackerBoost();
  void ProcessBoostFireDrops();
  void ActiveFireDrops();
  void DropsBoom0() { LandFireDrop(0); }
  void DropsBoom1() { LandFireDrop(1); }
  void ProcessBoostCancelTurn();
  void TryRewindTurnBack(const Action& callback);
  void ClearForRestore();

  static inline bool isOnActiveBoost = false;  // The vortex or the fire drops have only just been used.

  // ---- Winning

  // Once the refill after a win with all stars has run out, so that the cascade ends.
  bool RefusesMatches() const { return generatorGemBound && specialWin && colOfGenerateGemsAfrerWin < 0; }
  bool TryProcessFinalEffects();
  void CheckGemHitOnWinQueue();
  static CellData* GetRandomTargetCellForCoinEffect(const CellData* coinCell);
  bool ProcessWinningActionBonus();
  void AddAndShowWinningBonusScore(CellData* target, int count);
  Task ByAllCellsShowScore(Action onEndShowScoreAction, int score);

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override { CheckAllQueues(); }

private:
  static constexpr int kMaxShufflesInARow = 4;

  Vec3 ToWorld(Vec3 point) const { return node().toWorld().Apply(point); }
  bool IsMoveLevel() const;
  // None for a gem that has left the board.
  Ref<GemView> ViewOf(const GemPtr& gem) const;
  bool IsPetFood(const GemPtr& gem) const;
  bool IsPlainSimpleGem(const GemPtr& gem) const;
  static void PlaySound(const std::string& name);

  // Input
  void OnPointerPress(bool pressed) override { OnPress(pressed); }
  void OnPointerDrag(Vec2) override { OnDrag(); }
  void OnPressDown();
  void OnPressUp();
  bool TryFireBoostAt(CellData* cell);
  // From the top left corner of the board, with y downwards.
  Vec2 PointerOnBoard() const;
  CellData* CellAt(Vec2 boardPoint) const;
  CellData* DragTarget(Vec2 boardPoint) const;
  static bool TutorialForbids(const CellData* cell);
  bool TryMakeTransformHack(const GemPtr& gem);
  void CountMove();
  void AskForBubbleMatchCheck(bool needed);

  Vec2 onDownPoint{0};
  CellData* onDownCell = nullptr;
  bool cellClickAllowed = false, swapAllowed = false;  // What the press may still become.

  // Calm
  bool TryResolvePendingMatch();
  bool TryBlowScheduledBomb();
  bool TryRunMechanics(int now);
  void EndMoveWithGoalsMet(int now);
  void FinishLevel();
  void ContinuePlay();
  void LookForMove();
  void PlayShuffle();
  // Now, or once the leave-level question has been answered with "Play on".
  void AfterQuestion(Action then);

  int interactionLockCount = 0, noTurnShuffle = 0;
  bool isShuffling = false, needSave = false, isProcessesDone = true;
  GemList sheduledSecondaryBombGems;
  std::vector<LevelDataSaver> saveList;  // Undo snapshots, oldest first.
  Action OnPlayDoneCallback;
  bool heldByQuestion = false;
  std::vector<Action> afterQuestion;  // What effects that ended under the question would have done then.

  // Matches and damage
  void AddScoreAt(CellData* cell, int score);
  CellData* LeaveSpecialGem(CellData* mainCell, const MatchType* matchType, CellList& matchedCells, CellData* nutCell);
  void HitShell(CellData* cell, const ColorPtr& hitColor);
  void BreakFetter(CellData* cell);
  // Locks the board and the cell. The action that is answered lets both go and refills the cell.
  Action HoldWall(CellData* cell);
  // Locks the board and the cell of a gem that is being removed, until the queue has counted the time down.
  void HoldEmptiedCell(CellData* cell, QueueEnum queue, float seconds);
  void ScoreGem(CellData* cell, float coef);
  void CollectExtraTime(bool gemCarriedIt);

  int matchChainCounter = 0;  // Matches since play last went on.
  CellList clewIgnoredCells;
  std::shared_ptr<const Controls> tuning;  // As it was when the level started.
  int simpleGemPoints = 0;

  // Falls
  bool TryFallOut(CellData* cell);
  // Starts the gem on its way into the target. A portal's `source` makes it go through the portal.
  void Drop(GemPtr gem, CellData* target, CellData* portalSource = nullptr);
  GemPtr TakeGem(CellData* source);
  void HoldForRipple(CellData* cell);
  void Land(CellData* cell);
  bool CanBeRecoloured(const GemPtr& gem) const;
  void Recolour(GemPtr gem, const std::vector<int>& colorIds);

  // Once a move
  bool bCanMakeTornado = true, bNeedActivateChameleons = false, needDecrimentTimerBombs = false;
  int rotatedTornadoCount = 0;

  // Blasts
  // Queues a hit on each cell, the later the farther from the origin, and answers the last delay. Nearest go first.
  float QueueWave(QueueEnum queue, const CellList& cells, const CellData* origin, float firstDelay, float scoreCoef);
  // Lowers each cell's lock and lets it refill.
  void ReleaseCells(const CellList& cells);
  // The same, telling `onHitCellComplete` of each cell first; then releases the effect's interaction lock.
  void EndBlast(const CellList& cells, std::string_view label);
  void FireRay(CellData* from, CellData* to, CellAction onArrival);
  void ScheduleSecondBlast(const GemPtr& gem, GemKindPtr kind);
  void HitOwnLayers(CellData* cell, bool fromCell);
  void RemoveAsSimple(const CellList& cells, float scoreCoef);
  void StartCross(QueueEnum queue, CellData* mainCell, CellList cells, const CellList& cellsForSimpleHit);
  void StartCoinSwap(GemPtr coin, GemPtr other);
  void ShowBlowAll(CellData* mainCell, Action onArrival);
  void TurnIntoRandomLine(GemPtr gem);

  // Boosts
  void SpendBoost(int boostId);
  // The board is locked from the first of these two until the second.
  void FlyWandTo(CellData* cell, Action onArrival);
  void PutWandAway();
  void StrikeWithWand(CellData* cell, int boostId, Action effect);
  void ApplyGuarded(int boostId, float guardTime, void (PlayPanel::*effect)());
  void ReleaseMovingGem();
  Task CrackNuts();
  void LaunchFireDrop(int index);
  void LandFireDrop(int index);

  struct FireDrop {
    CellData* target = nullptr;
    Ref<Node> node;
  };
  Ref<BoostItemController> activeBoost;
  CellData *catchedCell = nullptr, *movingGemTargetCell = nullptr;
  int movingBoostActionCount = 0;
  Ref<Node> magnifierCursor;
  Ref<Node> shrunkView;  // The caught gem's, drawn small under the hand.
  std::vector<FireDrop> fireDrops;

  // Winning
  bool finalEffectPopupDone = false;  // The special gems left on the board are being fired.
  bool specialWin = false;            // Leftover moves became line gems.
  bool generatorGemBound = false;     // New gems count against `colOfGenerateGemsAfrerWin`, once all stars are won.
  int colOfGenerateGemsAfrerWin = 0;
  bool canBeginActionProcess = false, canHitActionGems = false;
};
