/*
 * Shows a long list through a small pool of items that are moved and reloaded as the player
 * scrolls. InitTableView builds the pool, fills it from the start index and, after a short delay,
 * has it laid out. Later, ItemIsInvisible takes items from the side that was scrolled away and
 * reuses them on the other. The methods share dataTracker, which maps a data index to the pool
 * slot showing it and has to change together with the item's itemDataIndex.
 */
#include "ui/widgets/InfiniteList.h"

#include <cmath>

#include "base/Lists.h"
#include "base/Log.h"
#include "engine/input/Collider.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"

REGISTER_COMPONENT(InfiniteListPopulatorQV);
REGISTER_COMPONENT(InfiniteItemBehaviorQV);

namespace {

constexpr float kCellWidth = 365, kSettleSeconds = 0.75f;
constexpr float kRise = 130, kLeftInset = 100, kClipDrop = -25;

}  // namespace

float InfiniteListPopulatorQV::ScaleFor(int width, int height) {
  const int longer = std::max(width, height), shorter = std::min(width, height), difference = longer - shorter;
  if (difference == 0) return 1;
  if (height > width) {
    // Whole-number division, so 1080 by 1920 gives 177. The difference of 840 then makes the scale
    // about 1.35. At 640 by 1136 the ratio is also 177, but the scale comes to about 1.06, below
    // the limit, and 1 is used.
    const int hundredths = longer * 100 / shorter;
    const float scale = (1 - 200.f / static_cast<float>(difference)) * static_cast<float>(hundredths) / 100;
    return scale > 1.1f && hundredths == 177 ? scale : 1;
  }
  // Wide screens scale only when the sides differ by a multiple of 256 other than 256 itself: 2048
  // by 1536 gives 2 steps and about 1.33, while 1024 by 768 stays at 1.
  const int steps = difference / 256;
  return difference % 256 == 0 && steps != 1 ? static_cast<float>(steps) / 1.5f : 1;
}

void InfiniteListPopulatorQV::Fields(FieldList& fields) {
  fields("itemTemplate", itemTemplate)("grid", grid)("cellWidth", cellWidth)("poolSize", poolSize);
  fields("leftBorder", leftBorder)("draggablePanel", draggablePanel)("extraBuffer", extraBuffer);
}

void InfiniteListPopulatorQV::OnFirstFrame() {
  if (!itemTemplate) {
    Log::Error("{}: the list's item template is not assigned", node().path());
  } else if (!itemTemplate->Find<InfiniteItemBehaviorQV>()) {
    Log::Error("{}: the item template is not an InfiniteItemBehaviorQV", node().path());
  }
}

void InfiniteListPopulatorQV::OnDestroy() {
  // Rotation is still locked if the list goes away before RepositionList has run, and nothing else
  // here would release it.
  if (locksScreen) Screen::AllowRotation();
}

void InfiniteListPopulatorQV::InitTableView(Entries inDataList, int inStartIndex) {
  RefreshPool();
  startIndex = inStartIndex;
  dataTracker.clear();
  originalData = dataList = std::move(inDataList);
  // Stops at the end of the pool or of the data, whichever is first. With 5 entries and a pool of
  // 8, three items stay inactive.
  for (int k = 0; k < poolSize && startIndex + k < Count(dataList); ++k)
    InitListItemWithIndex(*GetItemFromPool(k), startIndex + k);
  // The scale is measured now but used again after the delay, so the screen must not turn in
  // between.
  Screen::LockOrientation(Screen::orientation());
  locksScreen = true;
  ReScaleList();
  After("RepositionList", kSettleSeconds, [this] { RepositionList(); });
}

void InfiniteListPopulatorQV::RefreshPool() {
  // The pool is emptied before its items are destroyed, so it never holds an item that is on its
  // way out.
  for (const auto& item : std::exchange(itemsPool, {})) {
    if (item) Destroy(item->node());
  }
  grid->automatic = false;
  for (int i = 0; i < poolSize; ++i) {
    Node& item = Instantiate(*itemTemplate, &grid->node());
    item.SetActive(false);
    item.position.x = CellCenter(i);
    item.scale = Vec3(1);
    // The slot number stays with the item for good, while itemDataIndex changes whenever the item
    // is reused.
    itemsPool.emplace_back(item.Get<InfiniteItemBehaviorQV>())->itemNumber = i;
  }
}

Ref<InfiniteItemBehaviorQV> InfiniteListPopulatorQV::GetItemFromPool(int i) {
  if (i < 0 || i >= Count(itemsPool)) return nullptr;
  itemsPool[i]->node().SetActive(true);
  return itemsPool[i];
}

Ref<InfiniteItemBehaviorQV> InfiniteListPopulatorQV::ItemShowing(int dataIndex) const {
  const auto tracked = dataTracker.find(dataIndex);
  return tracked == dataTracker.end() ? nullptr : itemsPool[tracked->second];
}

void InfiniteListPopulatorQV::InitListItemWithIndex(InfiniteItemBehaviorQV& item, int dataIndex) {
  item.listPopulator = this;
  item.panel = draggablePanel->node().Get<Panel>();
  PopulateListItemWithIndex(item, dataIndex);
}

void InfiniteListPopulatorQV::PopulateListItemWithIndex(InfiniteItemBehaviorQV& item, int dataIndex) {
  item.itemDataIndex = dataIndex;
  item.Load(dataList.at(dataIndex));
  dataTracker[dataIndex] = item.itemNumber;
}

void InfiniteListPopulatorQV::CheckAllGrid(bool state) {
  node().Broadcast(&InfiniteItemBehaviorQV::CheckVisibilty, state);
}

void InfiniteListPopulatorQV::ReScaleList() {
  coefScale = ScaleFor(Screen::width(), Screen::height());
  cellWidth = kCellWidth * coefScale;
  for (const Ref<Node>& item : grid->node().children()) item->scale = {coefScale, coefScale, 1};
}

void InfiniteListPopulatorQV::RepositionList() {
  const bool upright = Screen::IsPortrait();
  draggablePanel->snaps = true;
  // Items are placed by slot, not by data index, so the first slot comes first whatever the start
  // index was.
  for (const auto& item : itemsPool) item->node().position = {CellCenter(item->itemNumber), 0, 0};
  node().position = {0, (upright ? 2 : 0.8f) * coefScale * kRise, 0};
  if (!itemsPool.empty()) {
    const float toBorder = (std::abs(leftBorder->position.x) - CellCenter(0)) * (upright ? 0.97f : 0.99f);
    Panel& panel = draggablePanel->node().Get<Panel>();
    panel.clipCenter.y = kClipDrop;
    panel.SetEnabled(true);
    draggablePanel->SpringTo(-kLeftInset * coefScale - CellCenter(0) - toBorder);
  }
  // Tells OnDestroy that the lock has been given back, so it does not release rotation a second
  // time.
  locksScreen = false;
  Screen::AllowRotation();
}

Task InfiniteListPopulatorQV::ItemIsInvisible(int itemNumber) {
  // Nothing below suspends, so the flag catches a call made from within the update itself. That
  // call waits a frame and does not change the tracker under the running loop.
  if (isUpdatingList) co_await NextFrame();
  isUpdatingList = true;
  if (Count(dataList) > poolSize) {
    // Read after the wait, since the item may have been given another entry in the meantime.
    const int dataIndex = itemsPool.at(itemNumber)->itemDataIndex;
    RecycleBehind(dataIndex, 1);
    RecycleBehind(dataIndex, -1);
  }
  isUpdatingList = false;
}

void InfiniteListPopulatorQV::RecycleBehind(int dataIndex, int direction) {
  const auto ahead = ItemShowing(dataIndex + direction);
  if (!ahead || !ahead->verifyVisibility()) return;
  // Leaves a few hidden items next to the visible ones and walks away from them until no item
  // shows the index. With a pool of 8, a buffer of 4 and entry 5 gone while 6 is visible, it
  // starts at 3: entries 3, 2, 1 and 0 become 11, 10, 9 and 8.
  for (int i = dataIndex - direction * (extraBuffer / 2); const auto item = ItemShowing(i); i -= direction) {
    const int newIndex = i + direction * poolSize;
    // An index past the data skips the item but does not end the walk: with 10 entries, 3 and 2
    // stay while 1 and 0 still become 9 and 8.
    if (!item->verifyVisibility() && newIndex >= 0 && newIndex < Count(dataList))
      PrepareListItemWithIndex(*item, newIndex, i);
  }
}

void InfiniteListPopulatorQV::PrepareListItemWithIndex(InfiniteItemBehaviorQV& item, int newIndex, int oldIndex) {
  // Moves by the distance in cells, which holds for any start index: from 3 to 11 is 8 cells, or
  // 2920 at a width of 365.
  item.node().position.x += cellWidth * static_cast<float>(newIndex - oldIndex);
  // Without this the old index would still lead to an item that now shows another entry.
  dataTracker.erase(oldIndex);
  PopulateListItemWithIndex(item, newIndex);
}

void InfiniteItemBehaviorQV::Fields(FieldList& fields) { fields("widget", widget)("grid", grid); }

void InfiniteItemBehaviorQV::OnCreate() {
  node().scale = Vec3(1);
  if (const Ref<Collider> collider = node().Find<Collider>()) {
    collider->onClick.Add(this, [this] {
      // The index is read at the moment of the click, so a reused item reports the entry it shows
      // now.
      if (listPopulator) listPopulator->itemClicked(itemDataIndex);
    });
  }
}

// Needs the panel that InitListItemWithIndex sets, so it must not be asked of an item that was
// never filled.
bool InfiniteItemBehaviorQV::verifyVisibility() const { return panel->IsVisible(widget ? widget->node() : node()); }

void InfiniteItemBehaviorQV::OnFrame() {
  if (!listPopulator) return;
  const float x = listPopulator->draggablePanel->offset() + node().position.x;
  CheckVisibilty(MIN_VISIBLE < x && x < MAX_VISIBLE);
}
