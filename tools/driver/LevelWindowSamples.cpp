// The samples of the command `show` for the windows around a level. They show level 2 of the map, as it stands at
// its start, without a board.

#include "base/Error.h"
#include "driver/WindowSample.h"
#include "driver/board/BoardDriver.h"
#include "engine/scene/Scene.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/records/Drops.h"
#include "levelscene/LevelScene.h"
#include "levelscene/boosts/BoostItemController.h"
#include "levelscene/windows/Spellbook.h"

namespace {

constexpr int kSampleDot = 2;

LevelData* SampleLevel() {
  if (!LevelScene::levelData()) {
    const LevelPtr record = LevelLibrary::instance->FindLevel(LevelLibItem::TYPE_USUAL, kSampleDot);
    if (!record) throw Error("there is no level {} to show", kSampleDot);
    auto level = std::make_shared<LevelData>();
    level->Load(record, {}, false);
    LevelScene::SetLevelData(std::move(level));
  }
  return LevelScene::levelData().get();
}

// A button of the boosts bar for the magic wand, which the player holds none of.
BoostItemController& SampleBoostButton() {
  BoostPtr wand;
  for (const BoostPtr& boost : BoostLibrary::instance->items) {
    if (boost->id == BoostLibrary::ID_MAGIC_WAND) wand = boost;
  }
  auto& button = Node::Create("SampleBoost").Add<BoostItemController>();
  button.Load(wand, {});
  return button;
}

// 120 coins, two lives and two boosts.
Drops SampleReward() {
  return Drops(
      Json::Parse(R"({"currency": 120, "living": 2, "boost": [{"id": 1, "count": 2}, {"id": 11, "count": 1}]})"));
}

// A sample that finishes starting the game and puts the sample level in place first.
WindowSample AtSampleLevel(std::string operation, void (*show)(WindowsManager& windows, LevelData* level)) {
  return {std::move(operation), [show](Driver& driver) {
            BoardDriver::FinishStarting(driver);
            show(*WindowsManager::instance, SampleLevel());
          }};
}

const WindowSample kSamples[] = {
    AtSampleLevel("ShowPrestartLevel",
                  [](WindowsManager& windows, LevelData* level) { windows.ShowPrestartLevel(level, {}); }),
    AtSampleLevel("ShowLevelWin",
                  [](WindowsManager& windows, LevelData* level) { windows.ShowLevelWin(level, nullptr, true); }),
    AtSampleLevel("ShowDailyTaskLevelWin",
                  [](WindowsManager& windows, LevelData* level) { windows.ShowDailyTaskLevelWin(level, 0); }),
    AtSampleLevel("ShowLevelFail", [](WindowsManager& windows, LevelData* level) { windows.ShowLevelFail(level); }),
    AtSampleLevel("ShowLevelLost", [](WindowsManager& windows, LevelData*) { windows.ShowLevelLost(); }),
    AtSampleLevel("ShowAdditionalMoves",
                  [](WindowsManager& windows, LevelData* level) { windows.ShowAdditionalMoves(level); }),
    AtSampleLevel("ShowFreeMoves",
                  [](WindowsManager& windows, LevelData* level) { windows.ShowFreeMoves(level, true); }),
    AtSampleLevel("ShowAbortLevel", [](WindowsManager& windows, LevelData*) { windows.ShowAbortLevel(); }),
    AtSampleLevel("ShowAskBoost",
                  [](WindowsManager& windows, LevelData*) { windows.ShowAskBoost(&SampleBoostButton()); }),
    {"ShowWindowBoostBuy",
     [](WindowsManager& windows) { windows.ShowWindowBoostBuy(BoostLibrary::ID_MAGIC_WAND, {}, {}); }},
    {"ShowSpell",
     [](WindowsManager& windows) {
       for (const BoostPtr& boost : BoostLibrary::instance->items) {
         if (!boost->IsFromSpellbook()) continue;
         windows.ShowSpell(boost, {});
         // The window does not open itself; the sample opens it to be seen.
         if (const auto spell = Scene::Find<SpellWindowController>()) spell->Open(true);
         return;
       }
     }},
    {"ShowBonusReceived", [](WindowsManager& windows) { windows.ShowBonusReceived(SampleReward()); }},
};

}  // namespace
