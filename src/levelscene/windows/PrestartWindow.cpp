#include "board/PlayPanel.h"
#include "engine/input/Collider.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "level/LevelData.h"
#include "level/records/LevelConditions.h"
#include "levelscene/hud/LevelUI.h"
#include "levelscene/windows/LevelResults.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(PrestartLevelWindowController);

namespace {

constexpr float kTileFontSize = 60;
constexpr Vec3 kFirstTile{0, 85, 0};
// The middle of the frame's body, below its ribbon, from the frame's corner.
constexpr Vec3 kBodyCentre{230, -180, 0};

std::string TileText(const BaseLevelCondition& goal, const LevelData& level) {
  using Kind = LevelConditionType;
  switch (goal.type) {
    case Kind::SHELL: return std::to_string(level.cells.shellCount);
    case Kind::GOOD: return std::to_string(level.goodMechanicsConditionData.GoalCount());
    case Kind::BAD: return std::to_string(level.badMechanicsConditionData.GoalCount());
    case Kind::MOUSE: return std::to_string(level.mouseMechanicsConditionData.GoalCount());
    case Kind::IVY: return std::to_string(level.ivyMechanicsConditionData.GoalCount());
    case Kind::RAVEL: return std::to_string(goal.value);
    case Kind::PEARL: return std::to_string(level.GetPearlTotalCount());
    default: return std::to_string(goal.GetTotalCount());
  }
}

}  // namespace

void PrestartLevelWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("goalsContent", goalsContent)("conditionItemTemplate", conditionItemTemplate);
}

void PrestartLevelWindowController::Load(LevelData& levelData, Action onClosed) {
  level = &levelData;
  callback = std::move(onClosed);
  LoadConditions();
  HoldBoard();
  After("OpenInvoke", kOpenDelay, [this] { OpenInvoke(); });
}

// From its filling to its close. Answering the leave-level question gives the board back, also while these goals
// still stand, so they take it again when they open and when they show.
void PrestartLevelWindowController::HoldBoard() {
  if (!closeInvoked && PlayPanel::instance) PlayPanel::instance->Pause();
}

void PrestartLevelWindowController::Show() {
  WindowController::Show();
  HoldBoard();
}

void PrestartLevelWindowController::LoadConditions() {
  const LevelLibItem& record = *level->levelLib;
  const int firstStar = record.gradingPoints.empty() ? 0 : record.gradingPoints[0];
  CreateCondition("ico_condition_01", std::to_string(firstStar), kFirstTile, kTileFontSize);
  Vec3 at{kTileStep, kFirstTile.y, 0};
  int n = 2;
  for (const ConditionPtr& goal : record.conditions.allConditions()) {
    CreateCondition(goal->GetSpriteName(record), TileText(*goal, *level), at, kTileFontSize);
    if (n % kTilesPerRow == 0) {
      at = {0, at.y - kTileStep, 0};
    } else {
      at.x += kTileStep;
    }
    ++n;
  }
  CentreTiles(n - 1);
}

// The tiles keep their places in rows of three; the rows as a whole sit in the middle of the window's body.
void PrestartLevelWindowController::CentreTiles(int tiles) {
  const int columns = std::min(tiles, kTilesPerRow);
  const int rows = (tiles + kTilesPerRow - 1) / kTilesPerRow;
  goalsContent->position.x = kBodyCentre.x - (columns - 1) * kTileStep / 2.f;
  goalsContent->position.y = kBodyCentre.y - kFirstTile.y + (rows - 1) * kTileStep / 2.f;
}

void PrestartLevelWindowController::CreateCondition(const std::string& spriteName, const std::string& labelText,
                                                    Vec3 position, float fontSize) {
  Node& tile = Instantiate(*conditionItemTemplate, goalsContent.get());
  tile.position = position;
  Node& face = tile.ChildAt(0);
  face.Child("Sprite").Get<Sprite>().SetSprite(spriteName);
  Label& label = face.Child("Label").Get<Label>();
  label.SetText(labelText);
  label.fontSize = fontSize;
  conditionLabel = &label;
}

void PrestartLevelWindowController::OnFirstFrame() {
  if (const Ref<Collider> tapArea = node().Find<Collider>()) {
    tapArea->onClick.Add(this, [this] { InvokeClose(); });
  }
  showHider = true;
  WindowController::OnFirstFrame();
}

void PrestartLevelWindowController::OpenInvoke() {
  HoldBoard();
  Open(true);
  After("InvokeClose", kCloseDelay, [this] { InvokeClose(); });
}

void PrestartLevelWindowController::InvokeClose() {
  // A tap just before the timer, or the timer after a tap, must not close it twice or open it again.
  if (std::exchange(closeInvoked, true)) return;
  CancelCall("OpenInvoke");
  CancelCall("InvokeClose");
  LevelUI::onDrag = true;
  Close(false);
  // Another window, such as the leave-level question, may have opened over this one: it keeps the board paused.
  WindowsManager& windows = *WindowsManager::instance;
  windows.RemoveNullWindow();
  if (windows.OpenedWindows().empty() && PlayPanel::instance) PlayPanel::instance->Resume();
}

void PrestartLevelWindowController::OnClosed() {
  WindowController::OnClosed();
  // Nothing in the level waits for word that the goals are gone: its tutorial starts on its own.
  if (Action done = std::exchange(callback, nullptr)) done();
}
