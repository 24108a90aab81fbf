#pragma once

#include <any>
#include <map>

#include "engine/Screen.h"
#include "engine/templates/Templates.h"

class Grid;
class InfiniteItemBehaviorQV;
class Panel;
class ScrollView;
class Widget;

// A horizontal row of entries in a scroll view, shown by a pool of items that the row's owner fills.
class InfiniteListPopulatorQV : public Component {
public:
  using Entries = std::vector<std::any>;

  // The scale of the items on a screen of this size.
  static float ScaleFor(int width, int height);

  void Fields(FieldList& fields) override;

  template <class Entry>
  void Load(const std::vector<Entry>& entries) {
    InitTableView(Entries(entries.begin(), entries.end()), 0);
  }
  // Builds a new pool. The screen does not turn until the row has been put in place, 0.75 s later.
  void InitTableView(Entries inDataList, int inStartIndex);
  void RefreshTableView() { InitTableView(originalData, startIndex); }
  void SetOriginalData(Entries inDataList) { originalData = std::move(inDataList); }
  void SetItemTemplate(Prefab item) { itemTemplate = std::move(item); }
  // Forces the items' contents on or off until the next frame.
  void CheckAllGrid(bool state);
  void ReScaleList();
  // Moves the items that have scrolled away beyond this one to the other end of the row.
  Task ItemIsInvisible(int itemNumber);

  void itemIsPressed(int itemDataIndex, bool isDown) { InfiniteItemIsPressedEvent(itemDataIndex, isDown); }
  void itemClicked(int itemDataIndex) { InfiniteItemIsClickedEvent(itemDataIndex); }

  Event<int, bool> InfiniteItemIsPressedEvent;
  Event<int> InfiniteItemIsClickedEvent;
  Prefab itemTemplate;
  Ref<Grid> grid;  // The scroll view's content.
  float cellWidth = 300;
  int poolSize = 30;
  Ref<Node> leftBorder;
  Ref<ScrollView> draggablePanel;
  std::vector<Ref<InfiniteItemBehaviorQV>> itemsPool;
  float coefScale = 1;

protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

private:
  void RefreshPool();
  Ref<InfiniteItemBehaviorQV> GetItemFromPool(int i);
  Ref<InfiniteItemBehaviorQV> ItemShowing(int dataIndex) const;
  void InitListItemWithIndex(InfiniteItemBehaviorQV& item, int dataIndex);
  void PopulateListItemWithIndex(InfiniteItemBehaviorQV& item, int dataIndex);
  void PrepareListItemWithIndex(InfiniteItemBehaviorQV& item, int newIndex, int oldIndex);
  void RecycleBehind(int dataIndex, int direction);
  void RepositionList();
  float CellCenter(int poolNumber) const { return cellWidth * (0.5f + static_cast<float>(poolNumber)); }

  int extraBuffer = 10, startIndex = 0;
  std::map<int, int> dataTracker;  // From data index to pool number.
  Entries originalData, dataList;
  bool isUpdatingList = false, locksScreen = false;
};

// One item of the row. It switches its contents off while it is far from the screen.
class InfiniteItemBehaviorQV : public Component {
public:
  static constexpr float MAX_VISIBLE = 1000, MIN_VISIBLE = -1000;

  void Fields(FieldList& fields) override;
  void Load(const std::any& data) const { Call(loadProcess, data); }
  bool verifyVisibility() const;
  void CheckVisibilty(bool state) { grid->SetActive(state); }

  Ref<Widget> widget;
  Ref<Panel> panel;
  Ref<InfiniteListPopulatorQV> listPopulator;
  int itemNumber = 0, itemDataIndex = 0;
  Ref<Node> grid;                                    // Holds the contents.
  std::function<void(const std::any&)> loadProcess;  // The owner's item component sets it at its creation.

protected:
  void OnCreate() override;
  void OnFrame() override;
};
