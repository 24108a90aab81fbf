/*
 * Fills a window with the tiles of a reward. Load only keeps the reward and the callback, and the
 * tiles are made once the window has opened: first coins, then lives, then boosts. Each tile is a
 * template instance under the grid, which is laid out once at the end. The confirm button runs the
 * callback and closes the window.
 */
#include "levelscene/windows/BonusReceivedWindow.h"

#include "app/view/ViewHelpers.h"
#include "base/Log.h"
#include "engine/input/Collider.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "level/catalogs/BoostLibrary.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(DailyBonusDropItem);
REGISTER_COMPONENT(BonusReceivedWindowController);

namespace {

constexpr const char* kWindowTemplate = "Windows/Level/WindowBonusReceived";
constexpr const char* kTileTemplate = "Windows/Level/RewardTile";
constexpr const char* kCoinsSprite = "ico_bank_03_102x102";
constexpr const char* kLivesSprite = "ico_lives_132x132";

}  // namespace

void DailyBonusDropItem::Fields(FieldList& fields) { fields("icon", icon)("boostIcon", boostIcon)("count", count); }

void DailyBonusDropItem::LoadMoney(int amount) {
  icon->SetSprite(kCoinsSprite);
  // Coins and lives share this icon, while boosts have their own. Each loader switches on just the
  // one that it fills.
  icon->node().SetActive(true);
  count->SetText(std::to_string(amount));
}

void DailyBonusDropItem::Load(const LifeDropItem& life) {
  icon->SetSprite(kLivesSprite);
  icon->node().SetActive(true);
  count->SetText(std::to_string(life.count));
}

bool DailyBonusDropItem::Load(const BoostDropItem& boost) {
  const BoostPtr record = BoostLibrary::instance->GetItem(boost.libItem);
  // The answer comes before the tile is touched, and a record without a sprite name counts as
  // unknown too.
  if (!record || record->getSpriteName().empty()) return false;
  boostIcon->SetSprite(record->getSpriteName());
  boostIcon->node().SetActive(true);
  count->SetText(std::to_string(boost.count));
  return true;
}

void BonusReceivedWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("confirmButton", confirmButton)("items", items);
}

void BonusReceivedWindowController::Load(const Drops& reward, Action callback) {
  // The reward is kept as a member because it is read only in OnOpened, when the caller's object
  // may be gone.
  drops = reward;
  confirmCallback = std::move(callback);
}

void BonusReceivedWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  confirmButton->Get<Collider>().onClick.Add(this, &BonusReceivedWindowController::OnConfirmClick);
}

void BonusReceivedWindowController::OnOpened() {
  WindowController::OnOpened();
  LoadItems(drops);
}

DailyBonusDropItem& BonusReceivedWindowController::AddTile() {
  return TemplateHelper::InstantiatePrefab(kTileTemplate, &items->node(), true).Get<DailyBonusDropItem>();
}

void BonusReceivedWindowController::LoadItems(const Drops& reward) {
  // An amount of 0 gets no tile, and neither does a reward without lives.
  if (const int coins = reward.GetCurrency2Count(); coins > 0) AddTile().LoadMoney(coins);
  if (const LifeDropItem* lives = reward.GetLivesItem()) AddTile().Load(*lives);
  for (const BoostDropItem& boost : reward.GetBoostItems()) {
    DailyBonusDropItem& tile = AddTile();
    // A boost that the catalog does not know has no picture: it gets no tile.
    if (!tile.Load(boost)) {
      Log::Warning("There is no boost {} to show", boost.libItem);
      // The tile is switched off first, so it is out of sight even while its node still exists.
      tile.node().SetActive(false);
      Destroy(tile.node());
    }
  }
  // The layout waits until every tile has been added or dropped, so that one pass places them all.
  items->Reposition();
}

void BonusReceivedWindowController::OnConfirmClick() {
  // The callback is optional. It runs before the window starts to close.
  if (confirmCallback) Call(confirmCallback);
  Close(false);
}

void WindowsManager::ShowBonusReceived(const Drops& drops, Action confirmCallback) {
  LoadAndOpen<BonusReceivedWindowController>(kWindowTemplate, drops, std::move(confirmCallback));
}
