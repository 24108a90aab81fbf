/*
 * Opens levels and acts on their boards for the driver, through the game's own scene switch and
 * pointer input. A name is resolved to a level record from the catalogs or a file, and OpenLevel
 * shows that record and passes time until the board takes input or play is over. The swap, cell
 * and boost commands work on PlayPanel::instance, so they throw while no level is being played.
 * OpenLevel also restarts the count of ends of play, and it changes the shared seed range only
 * while the level loads.
 */
#include "driver/board/BoardDriver.h"

#include "app/catalogs/Controls.h"
#include "app/scenes/SceneManager.h"
#include "base/Log.h"
#include "base/Text.h"
#include "board/PlayPanel.h"
#include "driver/board/Bot.h"
#include "engine/EngineRandom.h"
#include "engine/scene/Scene.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/catalogs/ZoneLibrary.h"
#include "levelscene/LevelScene.h"
#include "levelscene/boosts/BoostItemController.h"
#include "levelscene/boosts/BoostsPanelController.h"
#include "levelscene/hud/LevelUI.h"
#include "mechanics/tutorial/TutorialHint.h"
#include "mechanics/tutorial/TutorialLevel.h"
#include "pack/levels/LevelText.h"
#include "player/UserData.h"
#include "ui/windows/WindowsManager.h"

namespace BoardDriver {

namespace {

// A level from a file may leave out its place on the map.
LevelPtr Placed(LevelLibItem level) {
  constexpr int kUnusedId = 999;
  // The check covers an empty catalog as well as an absent one, because front() below needs at
  // least one zone.
  if (!ZoneLibrary::instance || ZoneLibrary::instance->items.empty()) throw Error("the catalogs are not loaded yet");
  // The id is settled before dotID, which falls back on it. A record with neither gets 999 for
  // both; one with only dotID 12 keeps 12 and gets the id 999.
  if (level.id == 0) level.id = kUnusedId;
  if (level.dotID == 0) level.dotID = level.id;
  if (level.type.empty()) level.type = LevelLibItem::TYPE_USUAL;
  if (level.globalMapID == 0) level.globalMapID = ZoneLibrary::instance->items.front()->id;
  return std::make_shared<const LevelLibItem>(std::move(level));
}

LevelPtr LevelFromFile(const std::string& file) {
  const std::string text = Files::Read(file);
  // The first character that is not blank decides the format, whatever the file is called.
  if (!Text::Trim(text).starts_with('{')) return LevelFromText(text, file);
  const Json json = Files::ReadJson(file);
  if (!json["level"].IsObject()) throw Error("{} has no \"level\"", file);
  LevelLibItem level;
  ReadJson(json["level"], level);
  if (json["controls"].IsObject()) ReadJson(json["controls"], *Controls::instance);
  return Placed(std::move(level));
}

bool IsSceneSettled() {
  const Ref<SceneManager> scenes = SceneManager::instance;
  // No scene manager yet counts as not settled, so callers may use SceneManager::instance once
  // this is true.
  return scenes && !scenes->IsSwitching() && !Scene::IsLoading() && !scenes->splash;
}

// Counts the board's ends of play, which it logs, from the opening of a level on.
struct EndsOfPlayCounter : Object {
  int count = 0;
  EndsOfPlayCounter() {
    // The whole text has to match; the comparison adds 1 or 0.
    Log::onMessage.Add(this, [this](const LogMessage& message) { count += message.text == "PlayDone"; });
  }
};
EndsOfPlayCounter& Ends() {
  // The listener is made on the first call. OpenLevel makes that call before it shows the level,
  // so no end of play can be logged before someone listens.
  static EndsOfPlayCounter counter;
  return counter;
}

// The bar of the layout that is showing.
Ref<BoostsPanelController> ShownBoostsBar() {
  if (!LevelUI::instance) return nullptr;
  for (const Ref<BoostsPanelController>& bar :
       {LevelUI::instance->LandscapeBoostsPanel(), LevelUI::instance->PortraitBoostsPanel()}) {
    // Both layouts can exist at once, and only the one active in the hierarchy has buttons that
    // the player sees.
    if (bar && bar->node().IsActiveInHierarchy()) return bar;
  }
  return nullptr;
}

bool AwaitsTutorial() {
  // True while a tutorial is under way but its hint has not appeared. OpenLevel waits this out, so
  // that the first step is on screen when it returns.
  return TutorialLevel::instance && !TutorialLevel::instance->tutorialComplete && !TutorialHint::instance;
}

Json DescribeCell(const CellData* cell) {
  // A cell outside the playable shape becomes null instead of being left out, so a cell's index in
  // the row still equals its column.
  if (!cell->enabled && !cell->isMechanicsBody) return nullptr;
  Json elements = Json::Array();
  for (const ElementPtr& element : cell->elements) elements.Push(element->id);
  const GemPtr& gem = cell->gem;
  return Json::Object({{"gem", gem ? gem->kindId() : 0},
                       {"color", gem ? gem->colorId() : 0},
                       {"vertical", gem && gem->isVertical},
                       {"elements", elements}});
}

Json DescribeBoard(Driver&) {
  if (!PlayPanel::IsAvailable()) return nullptr;
  const LevelData& level = *PlayPanel::instance->level;
  Json cells = Json::Array();
  for (const CellList& row : level.cells.matrix) {
    // The reference points into `cells` and holds only until the next push there, so each row is
    // filled before another is added.
    Json& described = cells.Push(Json::Array()).items().back();
    for (const CellData* cell : row) described.Push(DescribeCell(cell));
  }
  // Play that is over counts as calm too, or a client waiting for calm would wait forever on a
  // finished board.
  return Json::Object({{"calm", PlayPanel::instance->interactionAllowed() || LevelScene::playDone},
                       {"done", LevelScene::playDone},
                       {"moves", level.turnLeftCount},
                       {"score", level.score},
                       {"cells", cells}});
}

CellData* ReadCell(Arguments& arguments) {
  // The row is read in a statement of its own because C++ does not fix the order in which function
  // arguments are evaluated; two reads in one call could swap row and column.
  const int row = arguments.Int();
  return Cell(row, arguments.Int());
}

void OpenLevelCommand(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  // The seed is optional: "level 12 7" opens dot 12 with seed 7, and "level 12" lets the level
  // draw one. The answer reports the seed in both cases, so that a run can be repeated.
  const auto seed = arguments.empty() ? std::nullopt : std::optional(arguments.Int());
  // This comes before FindLevel, which reads the catalogs.
  FinishStarting(driver);
  OpenLevel(driver, FindLevel(name), seed);
  driver.answer.Set("seed", LevelScene::LevelSeed());
}

void SwapCommand(Driver& driver, Arguments& arguments) {
  // As in ReadCell, a separate statement makes sure that the first pair of numbers is the start of
  // the swap.
  const CellData* from = ReadCell(arguments);
  Swap(driver, from, ReadCell(arguments));
}

const Driver::StateMember kBoard{"board", DescribeBoard};

const Driver::Command kCommands[] = {
    {"level", OpenLevelCommand},
    {"boost", [](Driver&, Arguments& arguments) { ArmBoost(arguments.Int()); }},
    {"swap", SwapCommand},
    {"cell", [](Driver& driver, Arguments& arguments) { driver.Tap(PointOf(ReadCell(arguments))); }},
    {"autoplay",
     [](Driver& driver, Arguments&) {
       // The named local keeps the Json alive while the loop walks its members, which go into the
       // answer one by one.
       const Json result = ToJson(Bot(driver).Play());
       for (const auto& [name, value] : result.members()) driver.answer.Set(name, value);
     }},
};

}  // namespace

void FinishStarting(Driver& driver) {
  const auto started = [] {
    // IsSceneSettled comes first, since it also makes sure that there is a scene manager to ask.
    return IsSceneSettled() && !SceneManager::instance->IsLoadScene() &&
           SceneManager::instance->scene != SceneManager::scenes::Undefined;
  };
  if (!driver.WaitUntil(started)) throw Error("the game does not finish starting");
}

LevelPtr LevelFromText(std::string_view text, const std::string& fileName) {
  return Placed(LevelText(text, fileName).record);
}

LevelPtr FindLevel(const std::string& name) {
  const std::vector<std::string> parts = Text::Split(name, ":");
  // The last part decides: "12" is dot 12 of the usual type, "HARD:12" is dot 12 of type HARD, and
  // "maps/a.json" has no number there and is read as a file under its full name.
  const auto dot = Text::Parse<int>(parts.back());
  if (!dot) return LevelFromFile(name);
  const LevelPtr level =
      LevelLibrary::instance->FindLevel(parts.size() > 1 ? parts[0] : LevelLibItem::TYPE_USUAL, *dot);
  if (!level) throw Error("there is no level {}", name);
  return level;
}

void OpenLevel(Driver& driver, LevelPtr level, std::optional<int> seed, std::vector<int> startBoosts) {
  const std::shared_ptr<Controls> controls = Controls::instance;
  const std::string usualRange = controls->levelSeedRange;
  // A range with equal ends leaves one seed to draw: 7 gives "7,7".
  if (seed) controls->levelSeedRange = fmt::format("{0},{0}", *seed);
  const Ref<PlayPanel> earlier = PlayPanel::instance;
  Ends().count = 0;
  SceneManager::instance->ShowLevel(std::move(level), std::move(startBoosts));
  // The panel of the level before may still be there for a while. Without the wait for `earlier`
  // to turn null, that old board would pass for the new one.
  const bool loaded = driver.WaitUntil([&] { return !earlier && PlayPanel::IsAvailable(); });
  // The range is put back before the throw, so a failed load does not pin the seed of later
  // levels.
  controls->levelSeedRange = usualRange;
  if (!loaded) throw Error("the level does not load");
  // Garbage comes from the engine's source, which would otherwise depend on all that came before the level.
  if (seed) EngineRandom::Seed(*seed);

  const auto ready = [] { return IsSceneSettled() && TakesInput() && !HasOpenWindow() && !AwaitsTutorial(); };
  // Play may end before the board ever takes input, and that also ends the wait.
  if (!driver.WaitUntil([&] { return ready() || LevelScene::playDone; })) throw Error("the level does not take input");
}

bool TakesInput() { return PlayPanel::IsAvailable() && PlayPanel::instance->TakesInput() && LevelUI::onDrag; }

bool IsDone() { return LevelScene::playDone; }

bool IsSettled() { return IsDone() || TakesInput(); }

int EndsOfPlay() { return Ends().count; }

void ArmBoost(int boostId) {
  if (!PlayPanel::IsAvailable()) throw Error("no level is being played");
  PlayPanel& board = *PlayPanel::instance;
  const BoostPtr boost = BoostLibrary::instance->GetItem(boostId);
  if (!boost) throw Error("there is no boost {}", boostId);
  UserData& user = UserData::instance();
  if (user.boosts.GetValue(boostId) <= 0) user.AddBoost(boostId, 1);
  const Ref<BoostsPanelController> bar = ShownBoostsBar();
  // A button in the visible bar is clicked through its own callback, so the bar's handling of a
  // click runs as well.
  if (const Ref<BoostItemController> button = bar ? bar->FindBoostItem(boostId) : nullptr) {
    return button->clickCallback(*button);
  }
  if (boost->type == BoostLibItem::TYPE_ACTION) throw Error("the boosts bar offers no boost {}", boostId);
  Node& scene = *board.node().parent();
  // The button made below is named after the boost, so arming the same boost again in this scene
  // finds it and makes no second one.
  const std::string name = fmt::format("Boost{}", boostId);
  Ref<BoostItemController> button =
      scene.FindChild(name) ? scene.FindChild(name)->Find<BoostItemController>() : nullptr;
  if (!button) {
    button = Node::Create(name, &scene).Add<BoostItemController>();
    button->Load(boost, nullptr);
  }
  board.OnBoostClick(button.get());
}

bool HasOpenWindow() { return WindowsManager::instance && !WindowsManager::instance->OpenedWindows().empty(); }

CellData* Cell(int row, int col) {
  if (!PlayPanel::IsAvailable()) throw Error("no level is being played");
  CellData* cell = PlayPanel::instance->level->cells.At(row, col);
  if (!cell) throw Error("the board has no row {}, column {}", row, col);
  return cell;
}

Vec2 PointOf(const CellData* cell, Vec2 offset) {
  // The offset is added before the transform, so it scales with the board. The point then goes
  // from screen to window coordinates, which the driver's taps and drags take.
  return Driver::ToWindow(NodeToScreen(PlayPanel::instance->node()).Apply(Vec2(BoardSpace::At(cell)) + offset));
}

// This only sends the drag. Whether the board accepted the swap is for the caller to find out, as
// Bot::TryMove does by the turn count.
void Swap(Driver& driver, const CellData* from, const CellData* to) { driver.Drag(PointOf(from), PointOf(to), 1); }

}  // namespace BoardDriver
