/*
 * Registers the HUD's nodes and holds the click and toggle actions of those that have one of their
 * own. An action works directly on shared state: the running level and its board, the user's
 * profile, the flag that chooses the request mode, or the screen's orientation. Each handler also
 * calls the base node's handler, so the menu's own reaction is kept. The profile's dump passes
 * through a checked file name before it is written below the persistent data path.
 */
#include "devhud/nodes/Nodes.h"

#include "app/io/FileManager.h"
#include "app/settings/SettingsManager.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "board/PlayPanel.h"
#include "engine/Screen.h"
#include "engine/templates/Fields.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"
#include "player/UserData.h"
#include "player/analytics/QVEvents.h"
#include "shop/currency/CurrencyLibrary.h"

// Each node class of the header has its line here, also the ones with an empty body.
REGISTER_COMPONENT(HacksNode);
REGISTER_COMPONENT(SystemNode);
REGISTER_COMPONENT(ConsoleNode);
REGISTER_COMPONENT(FpsNode);
REGISTER_COMPONENT(HeapNode);
REGISTER_COMPONENT(MemoryNode);
REGISTER_COMPONENT(RemoteNode);
REGISTER_COMPONENT(ScreenInfoNode);
REGISTER_COMPONENT(LevelUpNode);
REGISTER_COMPONENT(LevelDownNode);
REGISTER_COMPONENT(OpenLevelNode);
REGISTER_COMPONENT(LevelWinNode);
REGISTER_COMPONENT(LevelFailNode);
REGISTER_COMPONENT(TransformGemsNode);
REGISTER_COMPONENT(DecrementTurnNode);
REGISTER_COMPONENT(ShuffleNode);
REGISTER_COMPONENT(AddMoneyNode);
REGISTER_COMPONENT(EraseCloudNode);
REGISTER_COMPONENT(SaveLocalNode);
REGISTER_COMPONENT(RequestModeSetterNode);
REGISTER_COMPONENT(OrientationNode);

void DecrementTurnNode::OnClick() {
  HUDNode::OnClick();
  // There may be no level data, so the reference is held and tested before a turn is taken.
  if (const Ref<LevelData> level = LevelScene::levelData(); level && InLevelScene()) level->DecrementTurnCount(1);
}

void ShuffleNode::OnClick() {
  HUDNode::OnClick();
  // The board shuffles only while it is calm, and holds its own lock meanwhile.
  const Ref<PlayPanel> board = PlayPanel::instance;
  if (!InLevelScene() || !board || !board->interactionAllowed()) return Log::Info("Can't shuffle gems from HUD");
  board->ShuffleGems();
}

void AddMoneyNode::OnClick() {
  HUDNode::OnClick();
  const auto currency = CurrencyLibrary::instance ? CurrencyLibrary::instance->GetItem(kCoinCurrencyId) : nullptr;
  UserData& user = UserData::instance();
  // The amount is kept under the currency's name. Without a library, or without an item for the
  // id, kCoinName stands in, so the coins are added either way.
  user.money.AddCount(currency ? currency->name : CurrencyLibrary::kCoinName, MONEY_TO_ADD);
  // Coins given to a profile without results are kept too.
  user.NoteGrant();
  user.Save(true);
}

void EraseCloudNode::OnClick() {
  HUDNode::OnClick();
  UserData::instance().DeleteCloudSave();
}

namespace {

// A platform or an id comes from a social network's reply, so it must stay a plain file name.
bool IsPlainName(const std::string& part) {
  return part != "." && part != ".." && part.find_first_of("/\\") == std::string::npos &&
         part.find('\0') == std::string::npos;
}

}  // namespace

std::string SaveLocalNode::GetUserDataFilePath(const std::string& platform, const std::string& id) {
  // The joined name is searched too, because IsPlainName refuses only an exact "..": "a..b" passes
  // it and is stopped here. "demo" and "12" are accepted and give "demo_12".
  if (!IsPlainName(platform) || !IsPlainName(id) || (platform + "_" + id).find("..") != std::string::npos)
    throw Error("\"{}_{}\" is not a file name for the save's dump", platform, id);
  return FileManager::GetPersistentDataPath() + "/UserData/" + platform + "_" + id;
}

std::string SaveLocalNode::GetCurrentUserDataFilePath() {
  return GetUserDataFilePath(SettingsManager::GetSettingValue(SettingsManager::SETTINGS::platform),
                             SettingsManager::GetId());
}

void SaveLocalNode::OnClick() {
  HUDNode::OnClick();
  try {
    // The path is built inside the try as well, since it throws for a refused name.
    const std::filesystem::path file = GetCurrentUserDataFilePath();
    Files::Write(file, UserData::instance().MakeJsonData());
    Log::Info("Saved");
  } catch (const std::exception& failure) {
    Log::Error("The save was not dumped: {}", failure.what());
  }
}

void RequestModeSetterNode::OnClick() {
  // The flag flips before the base handler runs, so that handler already meets the new mode.
  QVEvents::SetMakeTryRequests(!QVEvents::MakeTryRequests());
  HUDNode::OnClick();
}

void OrientationNode::OnToggle(bool isOn) {
  HUDNode::OnToggle(isOn);
  Screen::LockOrientation(isOn ? ScreenOrientation::Portrait : ScreenOrientation::Landscape);
}
