#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Record.h"

// What every catalog record has. A record class adds its own members after calling BaseLibItem::Members.
struct BaseLibItem {
  std::string title;  // A display title or a text key, depending on the catalog.
  int id = 0;         // Unique within the catalog.

  void Members(RecordIO& io) { io("title", title)("id", id); }
};

// An authored list of records, looked up by id. A catalog must be owned by a shared_ptr.
class BaseLibrary : public std::enable_shared_from_this<BaseLibrary> {
public:
  virtual ~BaseLibrary() = default;

  // Readies the catalog and touches nothing else; throws on a duplicate id. An update indexes every catalog before it
  // publishes any, so that a bad one changes nothing.
  virtual void Index() = 0;
  // Makes this the catalog in use. It cannot fail.
  virtual void Publish() = 0;
  void Init();

  // Null for an id that the catalog lacks.
  std::shared_ptr<const BaseLibItem> GetBaseItem(int id) const;

protected:
  template <class Item>
  void IndexItems(const std::vector<std::shared_ptr<const Item>>& items) {
    itemsDict.clear();
    for (const auto& item : items) Register(item);
  }

private:
  void Register(const std::shared_ptr<const BaseLibItem>& item);

  std::unordered_map<int, std::shared_ptr<const BaseLibItem>> itemsDict;
};

// The typed half of a catalog: `class GemLibrary : public Catalog<GemLibrary, GemLibItem> {};`.
// Records are shared, so one that was handed out outlives an update.
template <class Self, class Item>
class Catalog : public BaseLibrary {
public:
  static inline std::shared_ptr<Self> instance;

  std::vector<std::shared_ptr<const Item>> items;  // In authored order.

  void Members(RecordIO& io) { io("items", items); }

  void Index() override { IndexItems(items); }
  void Publish() final { instance = std::static_pointer_cast<Self>(shared_from_this()); }

  // Null for an id that the catalog lacks.
  std::shared_ptr<const Item> GetItem(int id) const { return std::static_pointer_cast<const Item>(GetBaseItem(id)); }

private:
  // Only Self is built on this, so that Publish's cast to Self holds.
  Catalog() = default;
  friend Self;
};
