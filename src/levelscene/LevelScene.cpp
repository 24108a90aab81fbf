/*
 * Runs one level from its seed to its result. OnCreate prepares an empty LevelData and finds the
 * board; OnFirstFrame then loads the level, spends the start boosts, loads the board and adds a
 * tutorial. Physics steps drive the shards and gem processes until they report that they are
 * finished. The board calls back when play ends, and the outcome picks a window, with wins saved,
 * synced and reported. The flags playDone, resultShown and lossCharged describe the current
 * attempt: they are reset with each board load and decide whether a quit is stamped or a life is
 * still owed.
 */
#include "levelscene/LevelScene.h"

#include <cmath>

#include "app/audio/AudioManager.h"
#include "app/catalogs/Controls.h"
#include "app/clips/MovieClipController.h"
#include "app/diagnostics/DebugLogger.h"
#include "app/native/DeviceInfo.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "app/texts/LocaleManager.h"
#include "app/util/QVExtension.h"
#include "app/util/Random.h"
#include "app/view/ViewHelpers.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Text.h"
#include "board/PlayPanel.h"
#include "board/views/effects/GemParticleData.h"
#include "engine/EngineRandom.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Layout.h"
#include "level/LevelData.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/catalogs/ZoneLibrary.h"
#include "levelscene/hud/LevelUI.h"
#include "map/daily/DailyBonus.h"
#include "mechanics/mouse/MouseMechanics.h"
#include "mechanics/mouse/MouseView.h"
#include "mechanics/tutorial/LevelTutorials.h"
#include "platform/Clock.h"
#include "platform/Environment.h"
#include "platform/GamesService.h"
#include "player/UserData.h"
#include "player/analytics/LogTable.h"
#include "player/server/RequestSync.h"
#include "player/server/Requests.h"
#include "shop/marketing/AppsFlyerHelper.h"
#include "shop/marketing/FacebookEventManager.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(LevelScene);
REGISTER_COMPONENT(LevelLoadBarController);

namespace {

constexpr char kTrace[] = "Level";
// World units that the camera shows across the screen at the least; a large board or a shifted one
// widens the view further.
constexpr float kPortraitWidth = 650, kLandscapeWidth = 1100;
// What the board's rim stands out beyond its outer cells, with a little air before the screen's edge.
constexpr float kRimAndAir = 32;
// Numbers on the map, compared with dotID and not with the record's id.
constexpr int kAppsFlyerDot = 10, kFacebookTutorialDot = 20;

const LocaleManager& Texts() { return LocaleManager::instance(); }

// The level record's ids that come with a tutorial.
bool HasStepTutorial(int levelId) {
  // These are compared with the record's id, unlike the dot numbers above.
  constexpr int kIds[] = {1, 2, 3, 4, 5, 10, 20};
  return std::ranges::find(kIds, levelId) != std::end(kIds);
}
constexpr int kBoostsTutorialId = 11;

}  // namespace

Ref<LevelData> LevelScene::levelData() { return currentLevel.get(); }

// A refusal comes back as a reply too, and so can a broken one: only a "response" without an error took the results.
bool LevelScene::SyncTookResults(bool ready, const std::string& text) {
  if (!ready) return false;
  const Json reply = Json::TryParse(text);
  // So {"response": {}} counts as taken, while {"response": {"error": 5}} and a reply without a
  // "response" object do not.
  return reply.IsObject() && reply["response"].IsObject() && !reply["response"].Has("error");
}

void LevelScene::Fields(FieldList& fields) {
  BaseScene::Fields(fields);
  fields("background", background);
}

// ---- The seed

void LevelScene::SetLevelSeed() {
  // The setting is text of the form "min,max". When it is empty or has no comma, the method
  // returns before it touches the seed or the random state.
  const std::string range = Controls::instance ? Controls::instance->levelSeedRange : "";
  if (range.empty()) return Log::Warning("Seed range string is empty!");
  const std::vector<std::string> parts = Text::Split(range, ",");
  if (parts.size() < 2) return Log::Warning("Seed range in wrong format!");
  int min = Text::Parse<int>(Text::Trim(parts[0])).value_or(0);
  const int max = Text::Parse<int>(Text::Trim(parts[1])).value_or(0);
  Log::Info("Level seed min = {0}, max = {1}", min, max);
  // A reversed range shrinks to its second number: "9,4" gives 4 for both ends.
  if (max < min) min = max;
  spent = 0;
  seed = EngineRandom::Range(min, max);
  Log::Info("Level seed = {}", seed);
  // Seeding the generator with the stored value ties its sequence to `seed`, so the same seed
  // gives the same sequence.
  Quorvel::Random::InitState(seed);
}

// ---- Steps

void LevelScene::OnCreate() {
  // The seed comes first, before the level data exists, so whatever is drawn from the generator
  // later in this scene follows from it.
  SetLevelSeed();
  SpriteLibrary::ClearAll();
  if (const Ref<Node> bar = Scene::Find("LevelLoadBar(Clone)")) Destroy(bar);
  currentLevel = std::make_shared<LevelData>();
  _playPanel = node().FindBelow<PlayPanel>(true);
  // The camera belongs to the scene manager, not to this scene, so a position or zoom left from
  // earlier use is cleared before the layout.
  if (const Ref<WorldCamera> camera = SceneManager::instance->mainCamera) {
    camera->node().position = Vec3(0);
    camera->zoom = 1;
  }
  advertShown = false;
  ShowZoneBackdrop();
}

// Each tale has a backdrop of its own, in both ways up; a zone without one keeps the wood of the template.
void LevelScene::ShowZoneBackdrop() {
  if (!background || !levelLib) return;
  const std::string name = fmt::format("backdrop_level_{}", levelLib->globalMapID);
  // Both pictures must exist before either is used; otherwise a turn of the screen would swap a
  // zone's backdrop for one that is missing.
  if (!Sprites::Find(name) || !Sprites::Find(name + "_portrait")) return;
  // The name of the sprite now shown tells which way up the background is, so this works whether
  // or not it has already been turned.
  const bool upright = background->spriteName().ends_with("_portrait");
  background->SetSprite(upright ? name + "_portrait" : name);
  // The Portrait component holds the picture for the other way up, so it gets the one that is not
  // on show.
  if (const Ref<Portrait> portrait = background->node().Find<Portrait>())
    portrait->sprite = upright ? name : name + "_portrait";
}

// The order matters: the level data is loaded before the board that receives it, and the tutorial
// is added once the board is in place.
void LevelScene::OnFirstFrame() {
  DebugLogger::StartTracking(kTrace);
  StartMusic();
  currentLevel->Load(levelLib, startBoosts, true);
  UserData& user = UserData::instance();
  // The boosts are charged here, at the start, whatever the outcome. A boost id listed twice is
  // logged and taken twice.
  for (const int boostId : startBoosts) {
    LogTable::AddTransactionSpend(levelLib->id, boostId);
    user.DecrementBoost(boostId);
  }
  LoadPlayPanel();
  TryShowTutorial();
  BaseScene::OnFirstFrame();
}

void LevelScene::StartMusic() {
  AudioManager& audio = *AudioManager::instance;
  audio.RemoveMusic("map");
  // Music that is already registered as "level" keeps playing instead of being started a second
  // time.
  if (!audio.HasMusic("level")) audio.AddMusic("level", audio.PlayLooped("game_theme_1_1", true, &audio.node()));
}

// Begins an attempt: the result flags are cleared before the board loads, so an earlier loss or
// win does not count against the new play.
void LevelScene::LoadPlayPanel() {
  DebugLogger::StepTracking(kTrace, "LoadPlayPanel");
  playDone = false;
  resultShown.clear();
  lossCharged = false;
  if (!_playPanel) throw Error("The level scene has no board");
  // The board reports back through two callbacks, one for the end of play and one for breaking a
  // node into shards. Both capture this scene, so they must not be called after it is gone.
  _playPanel->Load(
      this, currentLevel, [this] { OnPlayDone(); },
      [this](Node* parts, Action onDone) { ShowParts(parts, std::move(onDone)); });
}

void LevelScene::TryShowTutorial() {
  DebugLogger::StepTracking(kTrace, "ShowTutorial");
  const int id = levelLib->id;
  if (HasStepTutorial(id)) {
    currentLevel->tutorialLevel = node().Add<StandardTutorialLevel>();
  } else if (id == kBoostsTutorialId) {
    currentLevel->tutorialLevel = node().Add<BoostsTutorialLevel>();
  }
  // The check is on the running tutorial and not on the id, so it covers both kinds added above.
  // Either object may be absent.
  if (TutorialLevel::instance && LevelUI::instance) LevelUI::instance->SetBoostsActive(false);
}

void LevelScene::OnPhysicsStep() {
  ProcessParticles();
  ProcessGems();
}

void LevelScene::ProcessParticles() {
  if (_particles.empty()) return;
  // The size is read again on each turn, so shards that are added during the pass are processed in
  // the same pass.
  for (std::size_t i = 0; i < _particles.size(); ++i) {
    if (!_particles[i]) continue;
    // A copy of the pointer keeps the shard alive and reachable even if the vector grows while
    // Process() runs.
    const std::shared_ptr<GemParticleData> shard = _particles[i];
    if (shard->Process()) {
      // A finished shard leaves an empty slot, so the indexes of the others hold during the loop.
      _particles[i] = nullptr;
      ++_doneParticleCount;
    }
  }
  // The list is dropped once its empty slots make up the whole of it. With 5 slots and 4 finished
  // it stays, and the empty ones are skipped.
  if (_doneParticleCount >= static_cast<int>(_particles.size())) {
    _particles.clear();
    _doneParticleCount = 0;
  }
}

// What is added during a pass waits for the next step.
void LevelScene::ProcessGems() {
  if (_gemProcesses.empty()) return;
  // A finished list is cleared at the start of the following step, which then does nothing else.
  // If a process was added in between, the size exceeds the count and the list lives on.
  if (_doneProcessesCount >= static_cast<int>(_gemProcesses.size())) {
    _gemProcesses.clear();
    _doneProcessesCount = 0;
    return;
  }
  const std::size_t count = _gemProcesses.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::function<bool()>& process = _gemProcesses[i];
    if (!process) continue;
    if (process()) {
      _gemProcesses[i] = nullptr;
      ++_doneProcessesCount;
    }
  }
}

// The process is called once per physics step until it returns true, and is then released.
void LevelScene::AddGemProcess(std::function<bool()> process) { _gemProcesses.push_back(std::move(process)); }

// Turns the enabled sprites below a node into shards that share one counter; the shard that
// finishes last calls onDone. With a null node or no enabled sprite, nothing is queued and onDone
// is not called.
void LevelScene::ShowParts(Node* parts, Action onDone) {
  if (!parts) return;
  struct Count {
    int parts = 0, done = 0;
    Action onDone;
  };
  // Each callback holds a share of the counter, so it outlives this call and goes away with the
  // last shard.
  const auto count = std::make_shared<Count>();
  count->onDone = std::move(onDone);
  for (const Ref<Sprite>& sprite : parts->FindAllBelow<Sprite>()) {
    if (!sprite || !sprite->enabled()) continue;
    auto shard = std::make_shared<GemParticleData>();
    shard->Load(*sprite, [count](Sprite& piece, int origX, int origY, GemParticleData&) {
      ++count->done;
      // The sprite is put back at its original place, so the node can be used again after its
      // pieces have flown.
      piece.node().position = Vec3(static_cast<float>(origX), static_cast<float>(origY), 0);
      if (count->done == count->parts) Call(count->onDone);
    });
    _particles.push_back(std::move(shard));
    ++count->parts;
  }
}

void LevelScene::OnDestroy() {
  BaseScene::OnDestroy();
  DebugLogger::FinishTracking(kTrace);
}

// Play goes on after a pause, so the stamp left by StampQuit() is withdrawn.
void LevelScene::OnAppResume() { UserData::instance().life.quitTimestamp = 0; }

// The profile is saved after this, on the same pause or quit, by the game's frame, which was created first.
void LevelScene::StampQuit() {
  // Only an unfinished attempt is stamped; once play is done, its result decides what happens.
  if (!playDone) UserData::instance().life.quitTimestamp = QVExtension::GetTimestamp();
}

// ---- Layout

void LevelScene::UpdateOrientation(ScreenOrientation newOrientation) {
  DebugLogger::StepTracking(
      kTrace,
      fmt::format("UpdateOrientation {}", newOrientation == ScreenOrientation::Portrait ? "Portrait" : "Landscape"));
  BaseScene::UpdateOrientation(newOrientation);
  LayOut(newOrientation);
}

void LevelScene::LayOut(ScreenOrientation orientation) {
  // The size and orientation are remembered so that OnFrame() can tell a plain resize from a turn
  // and does not repeat the layout on each frame.
  laidOutFor = Screen::size();
  laidOutOrientation = orientation;
  // The backdrop waits for the end of the frame and so measures the view after Resize() has set
  // the zoom. The board is placed after Resize() for the same reason.
  Run(ResizeBack());
  Resize(orientation);
  ResizePlayPanel(orientation);
}

// A turn of the screen is announced a little later, and lays everything out then.
void LevelScene::OnFrame() {
  if (Screen::size() != laidOutFor && Screen::orientation() == laidOutOrientation) LayOut(laidOutOrientation);
}

Task LevelScene::ResizeBack() {
  co_await EndOfFrame();
  const Ref<WorldCamera> camera = SceneManager::instance->mainCamera;
  // Checked after the wait, since either may have gone by the end of the frame.
  if (!background || !camera) co_return;
  Node& back = background->node();
  // The size is taken at scale 1, so an earlier stretch does not enter the new factor.
  back.scale = Vec3(1);
  const Vec2 size = background->box().size();
  const Rect visible = camera->extents();
  if (size.x <= 0 || size.y <= 0) co_return;
  // The larger ratio makes the picture cover the view, cutting off what sticks out. A 1000 by 500
  // picture in a 1100 by 600 view needs 1.1 across and 1.2 down, so k is 1.2.
  const float k = std::max(std::abs(visible.height() / size.y), std::abs(visible.width() / size.x));
  back.scale = Vec3(k, k, 0);
}

void LevelScene::Resize(ScreenOrientation orientation) {
  const Ref<WorldCamera> camera = SceneManager::instance->mainCamera;
  if (!camera) return;
  float wanted = orientation == ScreenOrientation::Portrait ? kPortraitWidth : kLandscapeWidth;
  // The board moves left for a cheese beyond it, and the view widens so that it keeps clear of the boosts bar.
  if (orientation == ScreenOrientation::Landscape && _playPanel && _playPanel->level) {
    // For a board 630 wide this is 640. With a shift of 70 the view grows by 710/640, from 1100 to
    // about 1220.
    const float fromRightEdge = 325 + _playPanel->width() * 0.5f;
    wanted *= (fromRightEdge + CheeseShift()) / fromRightEdge;
  }
  // A board too big for that view widens it until the board shows whole with its rim: nine columns upright, or
  // more rows than a wide screen is tall.
  const Rect visible = camera->extents();
  if (_playPanel && _playPanel->level && visible.height() != 0) {
    // The ratio turns a height into the width that shows it. At a ratio of 2, a board 700 high
    // needs (700 + 64) * 2 = 1528, which is more than 1100. Upright, a board 630 wide needs 694
    // instead of 650.
    const float aspect = std::abs(visible.width() / visible.height());
    if (orientation == ScreenOrientation::Portrait) {
      wanted = std::max(wanted, _playPanel->width() + 2 * kRimAndAir);
    } else {
      wanted = std::max(wanted, (_playPanel->height() + 2 * kRimAndAir) * aspect);
    }
  }
  // Visible width times zoom stays the same whatever the zoom, so repeated calls give the same
  // result. A view 1300 wide at zoom 1 with 650 wanted gives zoom 2.
  ZoomCamera(std::abs(visible.width() * camera->zoom / wanted));
}

void LevelScene::ZoomCamera(float koef) {
  if (const Ref<WorldCamera> camera = SceneManager::instance->mainCamera) camera->zoom = koef;
}

void LevelScene::ResizePlayPanel(ScreenOrientation orientation) {
  if (!_playPanel || !_playPanel->level) return;
  const float width = static_cast<float>(_playPanel->width()), height = static_cast<float>(_playPanel->height());
  if (orientation == ScreenOrientation::Portrait) {
    // For a width of 630, x is -280. That centres nine columns of 70 on zero when x marks the
    // middle of the first column.
    _playPanel->SetupPosition((70 - width) * 0.5f, 0.37f * height);
  } else {
    const float visibleWidth = SceneManager::instance->mainCamera->extents().width();
    // The board's right rim stays on the screen, however wide the board.
    const float x = std::min(visibleWidth * 0.5f - 630 + 35 - 10 + 315 - width * 0.5f - CheeseShift(),
                             visibleWidth * 0.5f - kRimAndAir + 35 - width);
    _playPanel->SetupPosition(x, 0.5f * (height - 70));
  }
}

// How far left of its place a wide board in landscape moves, so that a mouse's cheese beyond its last column shows.
float LevelScene::CheeseShift() const {
  // Columns are 70 wide and counted from 0, so a width of 630 gives 8.
  const int lastCol = _playPanel->width() / 70 - 1;
  const bool beyond = std::ranges::any_of(_playPanel->mouseMechanicsList, [lastCol](const Ref<MouseMechanics>& mouse) {
    return mouse && MouseMechanicsCheese::FindLastCol(mouse->mouseCell) >= lastCol;
  });
  // Boards up to 490 wide stay where they are; 560 moves by 35 and 630 by 70. Resize() widens the
  // view by the same shift, so the two must agree.
  return beyond ? std::max(0.f, _playPanel->width() * 0.5f - 245) : 0;
}

// ---- The end of play

void LevelScene::OnPlayDone() {
  DebugLogger::StepTracking(kTrace, "OnPlayDone");
  playDone = true;
  ShowPlayResults();
}

// Sorts the outcome into a loss, a daily task or an ordinary win, and records in resultShown which
// window was opened.
void LevelScene::ShowPlayResults() {
  DebugLogger::StepTracking(kTrace, "ShowPlayResults");
  LevelData& level = *currentLevel;
  WindowsManager& windows = *WindowsManager::instance;
  if (!level.TestVictory(QVExtension::GetTimestamp())) {
    // A board lost through shuffling goes straight to the fail window, without the offer of extra
    // moves.
    if (_playPanel->IsShuffleOverturn()) {
      resultShown = "ShowLevelLost";
      return windows.ShowLevelLost();
    }
    // ChargeUnpaidLoss() compares this exact text, so both places must change together.
    resultShown = "ShowAdditionalMoves";
    return windows.ShowAdditionalMoves(&level);
  }

  UserData& user = UserData::instance();
  DailyBonus& daily = DailyBonus::Instance();
  // A daily task returns from either branch below, so its score does not reach the level
  // statistics, the save or the first-win reports.
  if (daily.IsLoadedLevelForDailyTask()) {
    if (!DeviceInfo::IsNetworkAvailable()) {
      // Without a network the result is kept instead of sent, and closing the alert leads to the
      // map.
      daily.KeepTaskResult(levelLib->id, level.score);
      resultShown = "ShowAlert";
      return windows.ShowAlert(Texts().GetItem("window-error-internet-alert-title"),
                               Texts().GetItem("internet-error-daily-task"), false,
                               [] { SceneManager::instance->ShowMap(); });
    }
    Log::Info("Daily task level completed: levelId = {0}; dotId = {1}; score = {2}", levelLib->id, levelLib->dotID,
              level.score);
    daily.SendTaskResult(levelLib->id, level.score);
    resultShown = "ShowDailyTaskLevelWin";
    return windows.ShowDailyTaskLevelWin(&level, daily.currentTaskNumber);
  }

  LogResult(level, "Finish");
  LevelStatisticsData& statistics = user.levelStatistics;
  // This must be read before AddCompletionResult() below, since a win that has been added would no
  // longer look like the first.
  const bool firstWin = statistics.GetStatistics(levelLib->id) == nullptr;
  if (firstWin && levelLib->dotID == kAppsFlyerDot) AppsFlyerHelper::SendLevelCompleted("10");
  if (firstWin && levelLib->dotID == kFacebookTutorialDot) {
    FacebookEventManager::LogTutorialCompleted(true, kFacebookTutorialDot);
    AppsFlyerHelper::SendLevelCompleted("20");
  }
  statistics.AddCompletionResult(*levelLib, level.score);
  // The win is saved before the request goes out, so it does not depend on the reply.
  user.Save(true);
  QVSAPI::RequestSync::Default(
      SettingsManager::GetSettingValue(SettingsManager::SETTINGS::platform),
      SettingsManager::GetSettingValue(SettingsManager::SETTINGS::id),
      [](QVSAPI::Request::ResponseStatus status, const std::string& text) {
        // The levels leave the sync list only when the server took them; otherwise they stay for a
        // later sync. The callback captures nothing, so it can arrive after the scene has closed.
        if (SyncTookResults(status == QVSAPI::Request::ResponseStatus::READY, text))
          UserData::instance().levelStatistics.ClearLevelsForSync();
      },
      true);

  LevelPtr next = LevelLibrary::instance->GetNextAvailableLevel(*levelLib);
  // The win window is given a next level only within the same zone; at a zone's end it gets null.
  if (next && next->globalMapID != levelLib->globalMapID) next = nullptr;
  resultShown = "ShowLevelWin";
  windows.ShowLevelWin(&level, next, firstWin);
  Log::Info("achi: firstWin = {}", firstWin ? "True" : "False");
  if (!firstWin) return;
  ReportFirstWin(*levelLib);
}

// Writes one attempt to the log table, with "Finish" for a win and "Fail" for a charged loss. The
// time is counted from the board's start mark and cut to whole seconds.
void LevelScene::LogResult(const LevelData& level, const std::string& status) {
  const int levelTime = static_cast<int>(Service<Clock>().Uptime() - PlayPanel::levelTimeStart);
  const LevelLibItem& record = *level.levelLib;
  LogTable::AddTransactionLevel(record.id, level.useBoost, level.useTurns, level.turnsCount, status,
                                record.GetCompleteStarsCount(level.score), level.score, levelTime,
                                PlayPanel::match3Self, PlayPanel::match3All, true);
}

void LevelScene::ChargeLoss(const LevelData& level) {
  // Marks the loss as paid, so ChargeUnpaidLoss() does not take a second life for the same
  // attempt.
  lossCharged = true;
  UserData::instance().life.ChangeCount(-1);
  LogResult(level, "Fail");
}

// Takes the life for a loss whose offer is still open. Wins, fail windows and losses already
// charged do not pass the test, so repeated calls cost one life at most.
void LevelScene::ChargeUnpaidLoss() {
  // The extra-moves offer, and the ask-a-friend window after it, stand between a loss and its fail window.
  if (playDone && !lossCharged && resultShown == "ShowAdditionalMoves" && currentLevel) ChargeLoss(*currentLevel);
}

void LevelScene::ReportFirstWin(const LevelLibItem& record) {
  GamesService& games = Service<GamesService>();
  if (record.isUsualType()) {
    const std::string board = Service<Environment>().Setting("leaderboardId").AsText();
    // The leaderboard score is the level's number on the map, not the points earned in it.
    games.ReportScore(record.dotID, board,
                      [](bool success) { Log::Info("Report score: {}", success ? "True" : "False"); });
  }
  const ZonePtr zone = ZoneLibrary::instance->GetItem(record.globalMapID);
  // The type is part of the search because dot numbers repeat between types.
  const LevelPtr nextLevel = LevelLibrary::instance->FindLevel(LevelLibItem::TYPE_USUAL, record.dotID + 1);
  Log::Info("achi: next level id = {}", nextLevel ? std::to_string(nextLevel->id) : "NULL");
  const ZonePtr nextZone = nextLevel ? ZoneLibrary::instance->GetItem(nextLevel->globalMapID) : nullptr;
  Log::Info("achi: next zone id = {}", nextZone ? std::to_string(nextZone->id) : "NULL");
  Log::Info("achi: current zone id = {}", zone ? std::to_string(zone->id) : "NULL");
  // The achievement goes to the level whose successor lies in a zone with a higher id. If dot 15
  // is in zone 1 and dot 16 in zone 2, winning dot 15 completes zone 1. Without a next level
  // nothing is reported.
  if (!zone || !nextZone || zone->id >= nextZone->id) return;
  Log::Info("achi: try to give achievement: \"{}\"", zone->googleAchievement);
  games.ReportProgress(zone->googleAchievement, 100,
                       [](bool success) { Log::Info("achi: Report progress: {}", success ? "True" : "False"); });
}

// ---- A sign-in from inside the level

void LevelScene::OnLevelReauthorizeLogic(int previousSocialNetActiveLevelDotId) {
  DebugLogger::StepTracking(kTrace, fmt::format("OnLevelReauthorizeLogic {}", previousSocialNetActiveLevelDotId));
  const UserData& user = UserData::instance();
  const LevelPtr current = LevelLibrary::instance->GetItem(user.levelStatistics.currentLevel);
  // A current level that the library does not know counts as dot 0.
  const int currentDot = current ? current->dotID : 0;
  if (previousSocialNetActiveLevelDotId < currentDot) {
    if (currentLevel) currentLevel->LoadFrendsForInvite();
    return;
  }
  WindowsManager::instance->ShowAlert(
      Texts().GetItem("social_network_change_progress_mismatch_title"),
      Texts().GetItem("social_network_change_progress_mismatch_description"), false, [current] {
        // The record is captured by value, so it is still at hand when the alert closes. Without a
        // zone for it, the map opens with no zone chosen.
        const ZonePtr zone = current ? ZoneLibrary::instance->GetItemByLevel(current->id) : nullptr;
        if (zone) {
          SceneManager::instance->ShowMap(zone->id);
        } else {
          SceneManager::instance->ShowMap();
        }
      });
}

// ---- The loading bar

void LevelLoadBarController::OnFirstFrame() {
  // The template is created only to borrow its clip controller.
  Node& loading = TemplateHelper::InstantiatePrefab("Loading/loading");
  const Ref<MovieClipController> clips = loading.Find<MovieClipController>();
  if (const Ref<Node> clip = clips ? clips->GetMovieClip("loader", 1, Layer::Windows) : nullptr) {
    // The clip moves under this node before the template is destroyed, so it does not go with it.
    clip->SetParent(&node());
    clip->position = Vec3(0);
    clip->scale = Vec3(1);
  }
  Destroy(loading);
}
