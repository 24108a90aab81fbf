/*
 * Builds a playable board under a single node and keeps it in this namespace's variables until
 * Close or the next Open. Open seeds both random sources, loads the level data, creates the board
 * with its boost buttons and waits until it settles. The static fields of LevelScene carry the
 * level and the end of play, so a staged board and a real level share them.
 */
#include "driver/board/BoardStage.h"

#include "app/util/Random.h"
#include "base/Lists.h"
#include "board/PlayPanel.h"
#include "board/views/effects/GemParticleData.h"
#include "driver/board/BoardDriver.h"
#include "engine/EngineRandom.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Templates.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "levelscene/LevelScene.h"
#include "levelscene/boosts/BoostItemController.h"
#include "levelscene/hud/LevelUI.h"

namespace BoardStage {

namespace {

// Flies the shards of what breaks, as the level scene does, and puts each back when it has landed.
class ShardFlight : public Component {
public:
  void Show(Node* parts, Action onDone) {
    std::vector<Ref<Sprite>> sprites = parts ? parts->FindAllBelow<Sprite>() : std::vector<Ref<Sprite>>{};
    if (sprites.empty()) return;
    // The landing callbacks share this count, and the one that brings it to 0 calls onDone. With
    // three sprites the first two landings only count down.
    auto left = std::make_shared<int>(static_cast<int>(sprites.size()));
    for (const Ref<Sprite>& sprite : sprites) {
      auto shard = std::make_shared<GemParticleData>();
      // The opacity is noted before the flight and set again on landing, so a sprite that is used
      // again does not keep what the flight made of it.
      const float alpha = sprite->color.a;
      shard->Load(*sprite, [left, onDone, alpha](Sprite& shown, int x, int y, GemParticleData&) {
        shown.node().position = {x, y, shown.node().position.z};
        shown.color.a = alpha;
        if (--*left == 0) Call(onDone);
      });
      shards.push_back(std::move(shard));
    }
  }

protected:
  void OnPhysicsStep() override {
    // The predicate does the work: Process moves a shard by one step, and a true result drops it
    // from the list. erase_if asks once per shard, so each advances one step per physics step.
    std::erase_if(shards, [](const std::shared_ptr<GemParticleData>& shard) { return shard->Process(); });
  }

private:
  std::vector<std::shared_ptr<GemParticleData>> shards;
};

// An empty scene, which a scene name reaches from its own folder.
constexpr char kStageScene[] = "../Board/Stage";

// The boosts that act on the board.
constexpr int kBoardBoosts[] = {BoostLibrary::ID_GHOST_FIRE,  BoostLibrary::ID_MAGIC_WAND,
                                BoostLibrary::ID_MOVING_GEMS, BoostLibrary::ID_IN_GAME_ADDITIONAL_TURNS,
                                BoostLibrary::ID_MAGIC_CROSS, BoostLibrary::ID_MYSTICAL_VORTEX,
                                BoostLibrary::ID_FIRE_DROPS,  BoostLibrary::ID_COLOR_BOMB,
                                BoostLibrary::ID_NUT_CRACKER};

// Set while a stage is open and cleared together by Close, except for the count, which Open
// resets.
Ref<Node> stage;
int endsOfPlay = 0;
Ref<PlayPanel> board;
std::map<int, Ref<BoostItemController>> buttons;

}  // namespace

void Open(Driver& driver, LevelPtr level, int seed) {
  BoardDriver::FinishStarting(driver);
  Close();
  // A stage opened after another reuses the empty scene, which saves a load.
  if (Scene::name() != kStageScene) {
    Scene::Load(kStageScene);
    if (!driver.WaitUntil([] { return !Scene::IsLoading() && Scene::name() == kStageScene; }))
      throw Error("the stage does not load");
  }
  LevelScene::levelLib = level;
  LevelScene::startBoosts = {};
  // A value left from an earlier board would make IsSettled true at once, and the wait at the end
  // of Open would not wait.
  LevelScene::playDone = false;
  endsOfPlay = 0;
  // Both sources are seeded before LevelData::Load, so that draws made while loading follow the
  // seed too.
  Quorvel::Random::InitState(seed);
  EngineRandom::Seed(seed);
  auto data = std::make_shared<LevelData>();
  data->Load(level, {}, true);
  LevelScene::SetLevelData(data);

  Node& node = Node::Create("BoardStage", &Scene::root());
  // The board drains its queues before the falls are stepped, and the shards fly last.
  Node& boardNode = Instantiate("Board/Board", &node);
  LevelScene& scene = node.Add<LevelScene>();
  ShardFlight& shards = node.Add<ShardFlight>();
  // From here on Close can remove the whole stage, even if the wait below throws.
  stage = node;
  board = boardNode.Get<PlayPanel>();
  for (const BoostPtr& boost : BoostLibrary::instance->items) {
    // A boost that the catalog lacks gets no button, and ArmBoost then throws for it.
    if (!Contains(kBoardBoosts, boost->id)) continue;
    BoostItemController& button = Node::Create(fmt::format("Boost{}", boost->id), &node).Add<BoostItemController>();
    button.Load(boost, nullptr);
    buttons[boost->id] = button;
  }

  board->Load(
      &scene, data,
      [] {
        LevelScene::playDone = true;
        ++endsOfPlay;
      },
      [shards = Ref<ShardFlight>(shards)](Node* parts, Action onDone) {
        if (shards) shards->Show(parts, std::move(onDone));
      });
  const int columns = data->cells.colCount, rows = data->cells.rowCount;
  // Centres the grid on the node. With 9 columns the start lies 4 cell widths to the left, with 8
  // columns 3.5.
  board->SetupPosition(-(columns - 1) * PlayPanel::CELL_WIDTH / 2.f, (rows - 1) * PlayPanel::CELL_HEIGHT / 2.f);
  // The stage has no HUD to set this flag, and BoardDriver::TakesInput is false without it.
  LevelUI::onDrag = true;
  driver.Tick();  // The board's first frame makes it the receiver of presses.
  if (!driver.WaitUntil(IsSettled)) throw Error("the staged board does not settle");
}

void Close() {
  // The node goes at once, not at the end of the frame, so Open can build the next stage straight
  // away. Calling Close with nothing open does no harm.
  if (stage) DestroyNow(stage.get());
  stage = nullptr;
  board = nullptr;
  buttons.clear();
}

bool IsOpen() { return bool(board); }

bool IsDone() { return LevelScene::playDone; }

int EndsOfPlay() { return endsOfPlay; }

// With no board this is true only if play was over when the stage closed.
bool IsSettled() { return IsDone() || (board && board->TakesInput()); }

void ArmBoost(int boostId) {
  const auto button = buttons.find(boostId);
  // Unlike BoardDriver::ArmBoost, this gives the player no boost; it only clicks a button that
  // Open made.
  if (!board || button == buttons.end()) throw Error("the stage has no boost {}", boostId);
  board->OnBoostClick(button->second.get());
}

}  // namespace BoardStage
