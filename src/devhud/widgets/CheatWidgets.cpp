/*
 * Lets a tester change progress, end the running level, open another one or transform gems from
 * small HUD panels. A button's click first checks that the widget's scene is still the current
 * one, then reads the text fields, calls the method that does the work and closes the widget.
 * Changes of progress hide the screen, edit the profile's level statistics, save and load the map
 * again, in that order. The gem widget works differently: it sets static flags of the board while
 * it is open and clears them when it is dismissed.
 */
#include "devhud/widgets/CheatWidgets.h"

#include <algorithm>

#include "app/scenes/SceneManager.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "board/PlayPanel.h"
#include "devhud/controls/Controls.h"
#include "engine/EngineRandom.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "level/catalogs/LevelLibrary.h"
#include "levelscene/LevelScene.h"
#include "player/UserData.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(LevelUpWidget);
REGISTER_COMPONENT(LevelDownWidget);
REGISTER_COMPONENT(LevelWinWidget);
REGISTER_COMPONENT(LevelFailWidget);
REGISTER_COMPONENT(OpenLevelWidget);
REGISTER_COMPONENT(TransformGemsWidget);

namespace {

// The catalogue holds levels of several types; the progress cheats touch only this one.
constexpr const char* kUsual = "usual";
// The upper limit for typed stars, and also the place of the threshold that a default win aims at.
constexpr int kMostStars = 3;

// A missing field, an empty one and one with other text all read as 0. The callers refuse 0 for a
// level, while 0 stars means a random count.
int NumberIn(const Ref<TextInput>& field) { return field ? ReadWholeNumber(field->text()).value_or(0) : 0; }

// The last map dot that has a usual level, so that a huge target does not walk through empty dots for minutes.
int LastUsualDot() {
  // Stays 0 without a library or a usual level, which leaves LevelUp's loop nothing to do.
  int last = 0;
  if (LevelLibrary::instance) {
    for (const LevelPtr& level : LevelLibrary::instance->items) {
      if (level->type == kUsual) last = std::max(last, level->dotID);
    }
  }
  return last;
}

// The veil goes up and every window goes before the progress changes; the map's load removes the veil.
void CoverTheScreen(const char* who) {
  // Whoever calls this must end with ShowTheMap, also when no result changed, or the veil would
  // stay up.
  if (SceneManager::instance) SceneManager::instance->ShowSplash();
  Log::Info("CLOSE ALL WINDOW from {}", who);
  if (WindowsManager::instance) WindowsManager::instance->CloseAllOpened();
}

void ShowTheMap() {
  if (SceneManager::instance) SceneManager::instance->ShowMap();
}

}  // namespace

std::optional<int> ReadWholeNumber(const std::string& text) {
  const std::string trimmed(Text::Trim(text));
  // Empty text is sorted out before parsing, so a field of blanks counts as no number.
  if (trimmed.empty()) return std::nullopt;
  return Text::Parse<int>(trimmed);
}

// ---- Level up

void LevelUpWidget::Fields(FieldList& fields) {
  fields("levelText", levelText)("starsText", starsText)("goButton", goButton);
}

void LevelUpWidget::Initialize() {
  if (goButton) goButton->onClick.Add(this, &LevelUpWidget::GoClick);
}

void LevelUpWidget::GoClick() {
  if (!InNodeScene()) return;
  const int dot = NumberIn(levelText), stars = NumberIn(starsText);
  // Levels below the target are won, not the target itself, so 1 would leave nothing to win. A
  // refused input keeps the widget open for another try.
  if (dot < 2 || stars < 0 || stars > kMostStars) return;
  LevelUp(dot, stars);
  CloseWidget();
}

void LevelUpWidget::LevelUp(int levelId, int starsCount) {
  CoverTheScreen("LevelUpWidget");
  UserData& user = UserData::instance();
  const LevelPtr current = user.CurrentUnlockedLevel();
  if (current && LevelLibrary::instance && current->dotID < levelId) {
    // Winning stops one short of the target: from dot 5 with target 8, dots 5, 6 and 7 get a
    // result. The limit is one past the last usual dot, so that this dot is still won: with 300 as
    // the last, a target of 9999 becomes 301.
    const int target = std::min(levelId, LastUsualDot() + 1);
    for (int dot = current->dotID; dot < target; ++dot) {
      const LevelPtr level = LevelLibrary::instance->FindLevel(kUsual, dot);
      // Dots without a usual level, or with one that has no thresholds, are passed over and the
      // walk goes on. The test also keeps the index below from becoming -1.
      if (!level || level->gradingPoints.empty()) continue;
      // One random count, drawn the first time, serves every dot.
      if (starsCount == 0) starsCount = EngineRandom::Range(1, kMostStars + 1);
      // The count is cut to the thresholds that the level has, then turned into an index: 3 stars
      // on a level with two thresholds give index 1, the highest there is.
      const int grade = std::min<int>(starsCount, static_cast<int>(level->gradingPoints.size())) - 1;
      user.levelStatistics.AddCompletionResult(*level, level->gradingPoints[grade]);
    }
    // One save after the loop covers all the results added.
    user.Save(true);
  }
  ShowTheMap();
}

// ---- Level down

void LevelDownWidget::Fields(FieldList& fields) { fields("levelText", levelText)("goButton", goButton); }

void LevelDownWidget::Initialize() {
  if (goButton) goButton->onClick.Add(this, &LevelDownWidget::GoClick);
}

void LevelDownWidget::GoClick() {
  if (!InNodeScene()) return;
  const int dot = NumberIn(levelText);
  if (dot <= 0) return;
  levelDown(dot);
  CloseWidget();
}

void LevelDownWidget::levelDown(int levelId) {
  CoverTheScreen("LevelDownWidget");
  UserData& user = UserData::instance();
  LevelStatisticsData& statistics = user.levelStatistics;
  const LevelPtr current = user.CurrentUnlockedLevel();
  std::optional<int> lastRemoved;
  if (current && LevelLibrary::instance) {
    // The target keeps its result: from current dot 10 with target 7, dots 9 and 8 are cleared. A
    // target of 9 or more clears nothing, yet the map is still loaded again.
    for (int dot = current->dotID - 1; dot > levelId; --dot) {
      const LevelPtr level = LevelLibrary::instance->FindLevel(kUsual, dot);
      if (!level) continue;
      statistics.dict.Remove(level->id);
      // A result taken back must not reach the server with the next sync either, or its reply would restore it.
      std::erase_if(statistics.levelsForSynchronize,
                    [id = level->id](const LevelStatisticsData::ResultPtr& queued) { return queued->level == id; });
      // This is a level's id, not its dot. As the walk goes downwards, the value left at the end
      // belongs to the lowest cleared level, the one just above the target.
      lastRemoved = level->id;
    }
  }
  // The level after the target becomes the current one. The save follows, so that it holds the new current level.
  if (lastRemoved) {
    // The remaining results are written to JSON and read straight back, so that the statistics are
    // rebuilt around the new current level by the same path as a loaded save. This has to come
    // after the removals, or the cleared results would return with it.
    statistics.LoadFromSave(Json::Object(
        {{"currentLevel", *lastRemoved}, {"lastPassedLevel", *lastRemoved - 1}, {"level", statistics.ToJson()}}));
  }
  user.Save(true);
  ShowTheMap();
}

// ---- Win

void LevelWinWidget::Fields(FieldList& fields) { fields("scoreText", scoreText)("winButton", winButton); }

void LevelWinWidget::Initialize() {
  if (winButton) winButton->onClick.Add(this, &LevelWinWidget::WinClick);
}

void LevelWinWidget::WinClick() {
  if (!InNodeScene()) return;
  // After a refused score the widget stays open, so that the text can be corrected.
  if (!Win()) return;
  CloseWidget();
}

bool LevelWinWidget::Win() {
  const Ref<LevelData> levelData = LevelScene::levelData();
  const LevelPtr level = LevelScene::levelLib;
  if (!levelData || !level) return false;
  const std::string typed(scoreText ? Text::Trim(scoreText->text()) : "");
  std::optional<int> delta;
  if (typed.empty()) {
    // The score still missing to the third threshold: with a threshold of 3000 and 1200 points so
    // far it is 1800. A level with fewer than three thresholds has no default, so an empty field
    // ends in the error below.
    if (level->gradingPoints.size() >= kMostStars) delta = level->gradingPoints[kMostStars - 1] - levelData->score;
  } else {
    // A typed number is added to the score and does not replace it: 500 typed at 1200 points gives
    // AddScore 500, not -700.
    delta = ReadWholeNumber(typed);
  }
  if (!delta) {
    Log::Error("\"{}\" is not a score to win with", typed);
    return false;
  }
  LevelStatisticsData& statistics = UserData::instance().levelStatistics;
  // Asked before this win is recorded, since the new result would itself make the level look
  // already won.
  const bool firstWin = statistics.GetStatistics(level->id) == nullptr;
  // The points go in before AddCompletionResult, which records the level's score as it stands
  // then.
  levelData->AddScore(*delta, false);
  LevelPtr next = LevelLibrary::instance ? LevelLibrary::instance->GetNextAvailableLevel(*level) : nullptr;
  // A next level on another global map is dropped, so the win window gets none at the end of a
  // map.
  if (next && next->globalMapID != level->globalMapID) next = nullptr;
  statistics.AddCompletionResult(*level, levelData->score);
  if (WindowsManager::instance) WindowsManager::instance->ShowLevelWin(levelData.get(), next, firstWin);
  return true;
}

// ---- Fail

void LevelFailWidget::Fields(FieldList& fields) { fields("dropdown", _dropdown)("loseButton", loseButton); }

void LevelFailWidget::Initialize() {
  CreateOptionList();
  if (loseButton) loseButton->onClick.Add(this, &LevelFailWidget::LoseClick);
}

void LevelFailWidget::CreateOptionList() {
  if (!_dropdown) return;
  std::vector<std::string> options = {TURNS_OUT};
  // The bomb is offered only where the level can generate timer bombs.
  if (LevelScene::levelLib && LevelScene::levelLib->generateTimerBombs) options.push_back(BOMB);
  _dropdown->SetOptions(options);
}

void LevelFailWidget::LoseClick() {
  if (!InNodeScene()) return;
  Fail();
  CloseWidget();
}

void LevelFailWidget::Fail() {
  // The choice is compared by its text, not its place in the list. Without a dropdown the text
  // matches neither reason, so nothing is lost and the widget just closes.
  const std::string chosen = _dropdown ? _dropdown->captionText() : "";
  if (chosen == TURNS_OUT) {
    LoseByTurns();
  } else if (chosen == BOMB) {
    LoseByBomb();
  }
}

void LevelFailWidget::LoseByTurns() {
  const Ref<LevelData> levelData = LevelScene::levelData();
  if (!levelData) return;
  // Taking away exactly what is left brings the count to zero whatever it was.
  levelData->DecrementTurnCount(levelData->turnLeftCount);
  if (WindowsManager::instance) WindowsManager::instance->ShowAdditionalMoves(levelData.get());
}

void LevelFailWidget::LoseByBomb() {
  // Without a timer bomb on the board there is nothing to set off.
  const Ref<LevelData> levelData = LevelScene::levelData();
  if (!levelData || levelData->TimerBombs().empty()) return;
  const BoostPtr boost = BoostLibrary::instance
                             ? BoostLibrary::instance->GetItem(BoostLibrary::ID_ADDITIONAL_TURN_AFTER_LOSE_BOMB)
                             : nullptr;
  // The first bomb of the level's list goes off; the others come as much closer.
  levelData->DecrementTimerBombsTurns(levelData->TimerBombs().front()->turnsTillExplosion);
  if (!WindowsManager::instance) return;
  // The callback holds its own copy of the boost and looks up the board only when it runs, as the
  // board may be gone by then. Without a boost it does nothing.
  WindowsManager::instance->ShowAdditionalMoves(levelData.get(), boost, [boost] {
    if (boost && PlayPanel::instance) PlayPanel::instance->restoreTimerBombs();
  });
}

// ---- Open a level

void OpenLevelWidget::Fields(FieldList& fields) {
  fields("levelText", levelText)("byDotButton", byDotButton)("byIdButton", byIdButton);
}

void OpenLevelWidget::Initialize() {
  if (byDotButton) byDotButton->onClick.Add(this, [this] { Open(true); });
  if (byIdButton) byIdButton->onClick.Add(this, [this] { Open(false); });
}

void OpenLevelWidget::Open(bool byDotId) {
  if (!InNodeScene()) return;
  const int number = NumberIn(levelText);
  if (number <= 0) return;
  // The widget closes before the level opens. From here on only the argument, a local number and
  // static methods are used, so nothing reads the widget after it has closed.
  CloseWidget();
  byDotId ? OpenLevelByDotID(number) : OpenLevelByID(number);
}

void OpenLevelWidget::OpenLevelByDotID(int dotID) {
  if (!LevelLibrary::instance) return;
  const auto& items = LevelLibrary::instance->items;
  // The first match in the library's order is taken, whatever its type.
  const auto found = std::ranges::find_if(items, [dotID](const LevelPtr& level) { return level->dotID == dotID; });
  if (found != items.end()) OpenLevelByLevelLib(*found);
}

void OpenLevelWidget::OpenLevelByID(int id) {
  if (!LevelLibrary::instance) return;
  const auto& items = LevelLibrary::instance->items;
  const auto found = std::ranges::find_if(items, [id](const LevelPtr& level) { return level->id == id; });
  if (found != items.end()) OpenLevelByLevelLib(*found);
}

void OpenLevelWidget::OpenLevelByLevelLib(const LevelPtr& level) {
  if (level && SceneManager::instance) SceneManager::instance->ShowLevel(level, {});
}

// ---- Gem transforms

void TransformGemsWidget::Fields(FieldList& fields) { fields("dropdown", dropdown)("closeButton", closeButton); }

void TransformGemsWidget::Initialize() {
  if (HUDDelegate::Instance) HUDDelegate::Instance->CloseHUD();
  // Options already set are kept. Their order matters, because OnValueChanged works by index.
  if (dropdown && dropdown->options().empty())
    dropdown->SetOptions({"Line, across", "Line, up and down", "Bomb", "Colour bomb"});
  // Sets the flags for the first option at once, so a tap transforms gems before anything is
  // chosen in the dropdown.
  OnValueChanged(0);
  if (dropdown) dropdown->onValueChanged.Add(this, &TransformGemsWidget::OnValueChanged);
  if (closeButton) closeButton->onClick.Add(this, &TransformGemsWidget::Close);
}

void TransformGemsWidget::OnValueChanged(int option) {
  // Options 0 and 1 are the line gems, across and up and down. An index outside 0 to 3 falls back
  // to the line across, while 2 and 3 leave the direction as it was, since they do not set it.
  if (option == 0 || option == 1 || option < 0 || option > 3) isVertical = option == 1;
  PlayPanel::isTransformVertical = isVertical;
  if (!PlayPanel::instance) return;
  // Exactly one of the three flags is on after this: option 1 gives ALT, 2 gives SHIFT, 3 gives
  // CTRL, and -1 or 4 gives ALT again.
  PlayPanel::isALTPressed = option < 2 || option > 3;
  PlayPanel::isSHIFTPressed = option == 2;
  PlayPanel::isCTRLPressed = option == 3;
}

void TransformGemsWidget::Close() { CloseWidget(false); }

void TransformGemsWidget::OnDismiss() {
  if (dropdown) dropdown->onValueChanged.Remove(this);
  isVertical = PlayPanel::isTransformVertical = false;
  // The flags are static, so they are cleared even without a board: the next level must not transform taps.
  PlayPanel::isALTPressed = PlayPanel::isSHIFTPressed = PlayPanel::isCTRLPressed = false;
}
